// SPDX-License-Identifier: MIT
// Projection through the main camera onto the 1280 x 720 logical screen.
#include "platform/Camera.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

float Camera::FocalLengthPoints() const {
    return (World::kScreenHeight * 0.5f) / std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 offset = world - t.GetPosition();
    const float depth = glm::dot(offset, t.Forward());
    const float x = glm::dot(offset, t.Right());
    const float y = glm::dot(offset, t.Up());
    if (depth <= 0.0f) return {0.0f, 0.0f, depth};  // behind the camera
    const float focal = FocalLengthPoints();
    return {World::kScreenWidth * 0.5f + focal * x / depth, World::kScreenHeight * 0.5f - focal * y / depth, depth};
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Transform& t = GetTransform();
    const float focal = FocalLengthPoints();
    const Vector3 direction = t.Forward() + t.Right() * ((point.x - World::kScreenWidth * 0.5f) / focal) +
                              t.Up() * ((World::kScreenHeight * 0.5f - point.y) / focal);
    return Ray{t.GetPosition(), glm::normalize(direction)};
}

}  // namespace sg
