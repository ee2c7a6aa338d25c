// SPDX-License-Identifier: MIT
// A box that ray casts can hit: what a tap on the 3D field can reach.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace sg {

struct Ray;

class BoxCollider final : public EngineComponent<BoxCollider> {
public:
    Vector3 center{0.0f};  // in the object's own frame
    Vector3 size{1.0f};

    // Distance along the ray to the box, if the ray meets it.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace sg
