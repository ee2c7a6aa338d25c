// SPDX-License-Identifier: MIT
// UI controls.
#include "platform/UI.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"

namespace sg {

bool UIRect::Contains(Vector2 point) const {
    const Vector3 centre = GetTransform().GetPosition();
    // Edges count as inside: a 100 by 40 element centred at (200, 100) takes x 150 to 250 and y 80
    // to 120.
    return std::abs(point.x - centre.x) <= size.x * 0.5f && std::abs(point.y - centre.y) <= size.y * 0.5f;
}

Text* Button::GetCaption() const {
    const SceneObject& self = GetObject();
    Text* caption = nullptr;
    ForEachInTree(self, [&](const SceneObject& object) {
        if (&object == &self) return TreeWalk::Descend;  // the button's own text is no caption
        caption = object.Get<Text>();
        return caption ? TreeWalk::Stop : TreeWalk::Descend;
    });
    return caption;
}

float FillBar::GetFraction() const noexcept {
    // A maximum of zero or below reads as empty, which also avoids dividing by zero.
    if (maximum_ <= 0.0f) return 0.0f;
    // 30 of 40 gives 0.75, while 50 of 40 is held at 1.
    return std::clamp(current_ / maximum_, 0.0f, 1.0f);
}

}  // namespace sg
