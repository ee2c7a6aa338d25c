// SPDX-License-Identifier: MIT
// UI controls.
#include "platform/UI.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/SceneObject.h"

namespace sg {

bool UIRect::Contains(Vector2 point) const {
    const Vector3 centre = GetTransform().GetPosition();
    return std::abs(point.x - centre.x) <= size.x * 0.5f && std::abs(point.y - centre.y) <= size.y * 0.5f;
}

Text* Button::GetCaption() const {
    std::function<Text*(const SceneObject&)> find = [&](const SceneObject& object) -> Text* {
        for (SceneObject* child : object.GetChildren()) {
            if (child->IsDestroyed()) continue;
            if (auto* text = child->Get<Text>()) return text;
            if (auto* nested = find(*child)) return nested;
        }
        return nullptr;
    };
    return find(GetObject());
}

float FillBar::GetFraction() const noexcept {
    if (maximum_ <= 0.0f) return 0.0f;
    return std::clamp(current_ / maximum_, 0.0f, 1.0f);
}

}  // namespace sg
