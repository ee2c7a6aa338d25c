// SPDX-License-Identifier: MIT
// An arrow in flight: flies down its lane against the creatures and hits the first in reach.
#pragma once

#include "platform/Component.h"

namespace sg {

class CanvasUI;

class ArrowS final : public Behaviour<ArrowS> {
public:
    static constexpr float kSpeed = 3.0f;   // units per second of game time, towards -z
    static constexpr float kReach = 1.5f;
    static constexpr float kBlow = 15.0f;   // whatever the archer's power
    static constexpr double kLifeSeconds = 10.0;

private:
    friend class Behaviour<ArrowS>;  // the base sees which hooks are filled
    void FixedStep() override;

public:
    Ref<CanvasUI> canvasUI;

    void SetCanvasUI(const Ref<CanvasUI>& controller) { canvasUI = controller; }
};

}  // namespace sg
