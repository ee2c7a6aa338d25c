// The torch girl and the barrels (to be filled in).
#include "units/Warrior.h"

namespace sg {

void Warrior::UpdateGirlTorch() {}
void Warrior::ControlTorchGirlPosition() {}
void Warrior::UpdateBarrels() {}

}  // namespace sg
