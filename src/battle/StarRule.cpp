// SPDX-License-Identifier: MIT
// The star rule.
#include "battle/StarRule.h"

namespace sg {

int StarsForMushroomsLeft(int mushrooms) noexcept {
    if (mushrooms > kThreeStarsAbove) return 3;
    return mushrooms > kTwoStarsAbove ? 2 : 1;
}

}  // namespace sg
