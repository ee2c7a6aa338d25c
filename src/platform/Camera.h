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

private:
    // The view's terms, worked out again only when the camera moves, turns or zooms:
    // every shown health bar asks for its screen point every step.
    struct View {
        Vector3 position{0.0f};
        Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};  // matches no real camera: the first use works them out
        float fieldOfViewDegrees = 0.0f;
        Vector3 forward{0.0f}, right{0.0f}, up{0.0f};
        float focal = 0.0f;
    };
    const View& CurrentView() const;

    mutable View view_;
};

}  // namespace sg
