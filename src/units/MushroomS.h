// SPDX-License-Identifier: MIT
// A worker's mushroom pickup: spins while it waits to be tapped.
#pragma once

#include "platform/Component.h"

namespace sg {

class Warrior;

class MushroomS final : public Behaviour<MushroomS> {
public:
    static constexpr float kSpinDegreesPerSecond = 60.0f;

private:
    friend class Behaviour<MushroomS>;  // the base sees which hooks are filled
    void FixedStep() override;

public:
    Ref<Warrior> warrior;  // the worker it grew on

    // Restarts the worker's timer, so its next mushroom comes a full period later.
    void RestartWorkTime();
};

}  // namespace sg
