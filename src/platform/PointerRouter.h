// SPDX-License-Identifier: MIT
// Routes pointer events to UI elements: pointer-down goes to the top-most active
// element that takes pointer input; drags and pointer-up go to the element that got
// the pointer-down. A click is a pointer-down and a pointer-up on the same button.
#pragma once

#include "platform/Math.h"
#include "platform/Ref.h"

namespace sg {

class Component;
class SceneObject;
class World;
struct PointerEvent;

class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    void Handle(const PointerEvent& event);
    // The top-most element under the point that takes pointer input (a Button, a
    // blocking Panel or a PointerArea), or none.
    [[nodiscard]] SceneObject* HitTest(Vector2 point) const;

private:
    World& world_;
    Ref<SceneObject> pressed_;
};

}  // namespace sg
