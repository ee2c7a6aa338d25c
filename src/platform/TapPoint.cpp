// SPDX-License-Identifier: MIT
// Tap points of field objects through the main camera.
#include "platform/TapPoint.h"

#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/World.h"

namespace sg {

std::optional<Vector2> TapPointOf(const World& world, const SceneObject& object) {
    const Camera* camera = world.GetMainCamera();
    if (!camera) return std::nullopt;
    Vector3 centre = object.GetTransform().GetPosition();
    // The collider's centre is an offset in the object's own frame, so it turns with the object
    // before being added.
    if (const BoxCollider* collider = object.Get<BoxCollider>())
        centre += object.GetTransform().GetRotation() * collider->center;
    const Vector3 screen = camera->WorldToScreen(centre);
    // A depth of zero or less gives no usable screen point, so x and y are dropped.
    if (screen.z <= 0.0f) return std::nullopt;
    return Vector2{screen.x, screen.y};
}

}  // namespace sg
