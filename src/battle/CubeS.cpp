// SPDX-License-Identifier: MIT
// A placement cell of the field.
#include "battle/CubeS.h"

#include "units/Warrior.h"

namespace sg {

bool CubeS::IsFree() const {
    const Warrior* placed = Warrior_.Get();
    return placed == nullptr || placed->energy == 0.0f;
}

}  // namespace sg
