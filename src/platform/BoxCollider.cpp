// SPDX-License-Identifier: MIT
// Ray against an oriented box: the slab test in the box's own frame.
#include "platform/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

// Turns the ray into the box's frame and keeps the stretch of it that lies between all three pairs
// of faces; an empty stretch is a miss.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Transform& t = GetTransform();
    const Quaternion toLocal = glm::inverse(t.GetRotation());
    const Vector3 origin = toLocal * (ray.origin - t.GetPosition()) - center;
    const Vector3 direction = toLocal * ray.direction;
    const Vector3 half = size * 0.5f;

    // Starting at 0 rules out a box behind the ray and gives 0 when the ray starts inside.
    float nearest = 0.0f;
    float farthest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces, so instead of dividing by nearly zero, only the origin's place
        // counts.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        nearest = std::max(nearest, t0);
        farthest = std::min(farthest, t1);
        if (nearest > farthest) return std::nullopt;
    }
    return nearest;
}

}  // namespace sg
