// Behaviours of the warrior, archer, worker, knife thrower and rifleman (to be filled in).
#include "units/Warrior.h"

namespace sg {

void Warrior::UpdateWarrior() {}
void Warrior::UpdateArcher() {}
void Warrior::UpdateGirl() {}
void Warrior::UpdateKnife() {}
void Warrior::UpdateRifle() {}
void Warrior::FireArrow() {}

}  // namespace sg
