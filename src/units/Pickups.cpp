// Arrows in flight and mushroom pickups (to be filled in).
#include "units/ArrowS.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

void ArrowS::FixedStep() {}
void MushroomS::FixedStep() {}
void MushroomS::RestartWorkTime() {
    if (warrior) warrior->RestartWorkTime();
}

}  // namespace sg
