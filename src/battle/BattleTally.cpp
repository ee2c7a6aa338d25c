// SPDX-License-Identifier: MIT
// Counting a battle's losses lane by lane.
#include "battle/BattleTally.h"

namespace sg {

// Keeps one battle's losses; Begin wipes the counts by assigning a fresh tally and carries only
// the serial across, one higher.
void BattleTally::Begin(EWarType mode, int level) {
    const int serial = serial_ + 1;
    *this = BattleTally();
    serial_ = serial;
    mode_ = mode;
    level_ = level;
}

void BattleTally::NoteDefenderLost(float laneX) {
    // Exact float match: a lane's losses add up only if its x is passed identically each time.
    for (auto& [x, count] : lost_)
        if (x == laneX) {
            ++count;
            return;
        }
    lost_.emplace_back(laneX, 1);
}

void BattleTally::NoteBreach(float laneX) {
    if (!breach_) breach_ = laneX;
}

int BattleTally::GetDefendersLost(float laneX) const {
    for (const auto& [x, count] : lost_)
        if (x == laneX) return count;
    return 0;
}

}  // namespace sg
