// SPDX-License-Identifier: MIT
// Projection through the main camera onto the 1280 x 720 logical screen.
#include "platform/Camera.h"

#include <cmath>
#include <cstring>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

// Projects world points onto the screen and turns screen points back into rays. Both directions
// take their axes and focal length from CurrentView, so they agree with each other. The focal
// length is the distance at which the field of view spans the screen height: at 40 degrees, 360 /
// tan(20 degrees) is about 989 points.
float Camera::FocalLengthPoints() const {
    return (World::kScreenHeight * 0.5f) / std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
}

namespace {
// Bit for bit, so that not even the sign of a zero is taken from an older placement.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

const Camera::View& Camera::CurrentView() const {
    const Transform& t = GetTransform();
    const Vector3 position = t.GetPosition();
    const Quaternion rotation = t.GetRotation();
    // These three values are the cache key: anything else that comes to shape the view must be
    // compared here too, or stale terms stay in use.
    if (!SameBits(position, view_.position) || !SameBits(rotation, view_.rotation) ||
        !SameBits(fieldOfViewDegrees, view_.fieldOfViewDegrees)) {
        view_.position = position;
        view_.rotation = rotation;
        view_.fieldOfViewDegrees = fieldOfViewDegrees;
        view_.forward = t.Forward();
        view_.right = t.Right();
        view_.up = t.Up();
        view_.focal = FocalLengthPoints();
    }
    return view_;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    const View& view = CurrentView();
    const Vector3 offset = world - view.position;
    const float depth = glm::dot(offset, view.forward);
    const float x = glm::dot(offset, view.right);
    const float y = glm::dot(offset, view.up);
    // Returns before the division; callers must check z, as x and y mean nothing here.
    if (depth <= 0.0f) return {0.0f, 0.0f, depth};  // behind the camera
    const float focal = view.focal;
    return {World::kScreenWidth * 0.5f + focal * x / depth, World::kScreenHeight * 0.5f - focal * y / depth, depth};
}

Ray Camera::ScreenRay(Vector2 point) const {
    const View& view = CurrentView();
    const float focal = view.focal;
    // Undoes WorldToScreen at depth 1: the centre, (640, 360), gives the forward axis itself.
    const Vector3 direction = view.forward + view.right * ((point.x - World::kScreenWidth * 0.5f) / focal) +
                              view.up * ((World::kScreenHeight * 0.5f - point.y) / focal);
    return Ray{view.position, glm::normalize(direction)};
}

}  // namespace sg
