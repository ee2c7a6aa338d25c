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

}  // namespace sg::replay
