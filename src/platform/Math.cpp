// SPDX-License-Identifier: MIT
// Rotation helpers built so that the common, axis-aligned cases are exact.
#include "platform/Math.h"

#include <cmath>

namespace sg {

Quaternion YawRotation(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    const float normalized = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    if (normalized == 0.0f) return IdentityRotation();
    if (normalized == 180.0f) return Quaternion(0.0f, 0.0f, 1.0f, 0.0f);
    const float half = glm::radians(normalized) * 0.5f;
    return Quaternion(std::cos(half), 0.0f, std::sin(half), 0.0f);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const float length = glm::length(forward);
    if (length == 0.0f) return IdentityRotation();
    const Vector3 f = forward / length;
    Vector3 right = glm::cross(up, f);
    if (glm::length(right) < 1e-6f) right = glm::cross(kWorldForward, f);  // looking straight up or down
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(f, right);
    glm::mat3 basis(right, trueUp, f);
    return glm::quat_cast(basis);
}

}  // namespace sg
