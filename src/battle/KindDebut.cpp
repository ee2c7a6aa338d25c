// SPDX-License-Identifier: MIT
// The first levels of the kinds, read off the wave plan.
#include "battle/KindDebut.h"

#include <algorithm>

#include "battle/WavePlan.h"

namespace sg {

std::optional<int> FirstLevelSending(CreatureKind kind) {
    int first = 0;
    for (const WavePlanRow& row : WavePlan()) {
        if (std::find(row.creatures.begin(), row.creatures.end(), kind) != row.creatures.end()) return first;
        first = row.lastLevel + 1;
    }
    return std::nullopt;
}

std::optional<int> FirstLevelOpening(int shopSlot) {
    int first = 0;
    for (const WavePlanRow& row : WavePlan()) {
        if (shopSlot >= 0 && shopSlot < row.unlockedButtons) return first;
        first = row.lastLevel + 1;
    }
    return std::nullopt;
}

}  // namespace sg
