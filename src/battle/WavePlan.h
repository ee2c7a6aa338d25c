// SPDX-License-Identifier: MIT
// The campaign's wave plan: which creatures a level sends, how often and how many, and
// what of the field and the shop it opens.
#pragma once

#include <span>
#include <vector>

#include "battle/UnitCatalogue.h"

namespace sg {

// One row of the plan; a level plays the row whose range holds it.
struct WavePlanRow {
    int lastLevel;  // zero-based, inclusive; the row begins after the previous row's
    std::vector<CreatureKind> creatures;  // what a wave picks from
    double waitTime;      // seconds before the first wave
    float waveCountMax;   // waves in the level
    int levelTime;        // seconds between later waves
    int enemyCount;       // creatures in a wave
    int unlockedButtons;  // shop buttons 0 .. n-1
    std::vector<int> hiddenCannons;  // by the cannon's index
    std::vector<int> hiddenRows;     // lane rows, 1 .. 5
};

// The rows in order of their levels; the last row's last level is the campaign's last.
[[nodiscard]] std::span<const WavePlanRow> WavePlan();

// The row a level plays. Outside the plan (reachable only from the developer console)
// the nearest row plays: the first below it, the last above it.
[[nodiscard]] const WavePlanRow& WavePlanRowFor(int level);

}  // namespace sg
