// SPDX-License-Identifier: MIT
// A worker's mushroom pickup.
#include "units/MushroomS.h"

#include "platform/Time.h"
#include "units/Warrior.h"

namespace sg {

void MushroomS::FixedStep() { GetTransform().SpinAboutUp(kSpinDegreesPerSecond * Time::fixedStep); }

void MushroomS::RestartWorkTime() {
    if (warrior) warrior->RestartWorkTime();
}

}  // namespace sg
