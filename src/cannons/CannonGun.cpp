// A cannon ball (to be filled in).
#include "cannons/CannonGun.h"

namespace sg {

void CannonGun::FixedStep() {}

}  // namespace sg
