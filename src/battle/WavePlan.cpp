// SPDX-License-Identifier: MIT
// The campaign's wave plan, row by row.
#include "battle/WavePlan.h"

#include <array>

namespace sg {

// Rows must stay in ascending order of lastLevel, because WavePlanRowFor takes the first one that
// reaches the level.
std::span<const WavePlanRow> WavePlan() {
    using C = CreatureKind;
    static const std::array<WavePlanRow, 5> plan{{
        {1, {C::CreatureSlug}, 30.0, 8, 20, 1, 3, {0, 4}, {1, 5}},
        {5, {C::CreatureSlug, C::Insect}, 30.0, 10, 15, 1, 4, {4}, {5}},
        {11, {C::CreatureSlug, C::Insect, C::Reptile}, 45.0, 12, 10, 2, 5, {}, {}},
        {23, {C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach}, 30.0, 15, 12, 2, 7, {}, {}},
        {39, {C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach, C::Juggernaut}, 30.0, 18, 10, 3, 8, {}, {}},
    }};
    return plan;
}

// Level 2 fails the first row (2 <= 1) and takes the second (2 <= 5); level 40 passes every row
// and falls through to the last.
const WavePlanRow& WavePlanRowFor(int level) {
    const std::span<const WavePlanRow> plan = WavePlan();
    for (const WavePlanRow& row : plan)
        if (level <= row.lastLevel) return row;
    return plan.back();
}

}  // namespace sg
