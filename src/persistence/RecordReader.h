// SPDX-License-Identifier: MIT
// Reads the progress and pacing records from MS-NRBF messages. Objects are known by
// their record kind, their member names and their place in the graph, never by the
// text of a class name. The records come back as the file holds them: a member the
// file lacks is zero and an absent dictionary is empty; the game's own rules for a
// loaded record (the version reset) are the save files' business.
#pragma once

#include <cstdint>
#include <span>

#include "persistence/AdsData.h"
#include "persistence/Expected.h"
#include "persistence/GameData.h"

namespace sg::save {

[[nodiscard]] Expected<GameData> ReadGameData(std::span<const std::uint8_t> bytes);
[[nodiscard]] Expected<AdsData> ReadAdsData(std::span<const std::uint8_t> bytes);

}  // namespace sg::save
