// SPDX-License-Identifier: MIT
// A perspective camera looking along its object's forward axis.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace sg {

struct Ray;

class Camera final : public EngineComponent<Camera> {
public:
    float fieldOfViewDegrees = 40.0f;  // vertical
    bool isMain = true;

    // Screen point (x, y in logical points, origin top-left, y down) and, in z, the
    // depth along the view axis.
    [[nodiscard]] Vector3 WorldToScreen(Vector3 world) const;
    [[nodiscard]] Ray ScreenRay(Vector2 point) const;
    [[nodiscard]] float FocalLengthPoints() const;
};

}  // namespace sg
