// SPDX-License-Identifier: MIT
// Replays a game's battles and says where one ends otherwise than recorded: the
// battles of one game share its start and their streams grow from one another, so
// the last one's replay, stopped at each battle's end, checks them all.
#pragma once

#include <string>
#include <vector>

#include "replay/ReplayFile.h"

namespace sg::replay {

// What went wrong, one line per battle; empty when every battle replayed as recorded.
[[nodiscard]] std::vector<std::string> ReplayBattles(const std::vector<ReplayFile>& battles);

// What the battles' recordings hold between their first and last frames, to tell that
// the checked battles were paused, had defenders removed and were paid by ads.
struct BattleTally {
    int pauseKeys = 0;   // P, Escape, or a controller's Start
    int removeKeys = 0;  // R, or a controller's Y
    int speedKeys = 0;   // F: double speed
    int rewards = 0;     // rewarded videos watched to the end, of either network
    int focusChanges = 0;
};
[[nodiscard]] BattleTally TallyBattles(const std::vector<ReplayFile>& battles);

}  // namespace sg::replay
