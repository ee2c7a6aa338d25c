// SPDX-License-Identifier: MIT
// A cannon ball rolling down its lane, hitting every creature it passes.
#pragma once

#include "platform/Component.h"

namespace sg {

class CanvasUI;

class CannonGun final : public Behaviour<CannonGun> {
public:
    static constexpr float kSpeed = 3.0f;  // units per second of game time, towards -z
    static constexpr float kReach = 1.5f;
    static constexpr float kBlow = 10000.0f;

private:
    friend class Behaviour<CannonGun>;  // the base sees which hooks are filled
    void FixedStep() override;

public:
    Ref<CanvasUI> canvasUI;
};

}  // namespace sg
