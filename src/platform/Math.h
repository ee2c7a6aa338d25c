// SPDX-License-Identifier: MIT
// Vector and rotation types of the engine layer, and the few helpers the game needs.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sg {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

// The engine's axes: +x right, +y up, +z forward (a left-handed frame).
inline constexpr Vector3 kWorldUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kWorldForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kWorldRight{1.0f, 0.0f, 0.0f};

inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation about the world up axis; half-turns come out exact, so an object turned
// about keeps its x exactly.
Quaternion YawRotation(float degrees);

// Rotation whose forward axis points along `forward` and whose up axis stays as close
// to world up as it can. Built from an orthonormal basis, so axis-aligned directions
// give exact quaternions.
Quaternion LookRotation(Vector3 forward, Vector3 up = kWorldUp);

// Inline: the target queries measure thousands of distances a step. Distance is the
// square root of SquaredDistance, bit for bit (glm's length is sqrt(dot(v, v))), so a
// query may compare squares first and take the root only where it can decide.
inline float SquaredDistance(Vector3 a, Vector3 b) {
    const Vector3 offset = a - b;
    return glm::dot(offset, offset);
}
inline float Distance(Vector3 a, Vector3 b) { return std::sqrt(SquaredDistance(a, b)); }

}  // namespace sg
