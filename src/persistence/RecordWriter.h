// SPDX-License-Identifier: MIT
// Writes the progress and pacing records as the MS-NRBF messages of "gm.dat" and
// "ads.dat": always the same record layout and the same class texts.
#pragma once

#include <cstdint>
#include <vector>

#include "persistence/AdsData.h"
#include "persistence/GameData.h"

namespace sg::save {

[[nodiscard]] std::vector<std::uint8_t> WriteGameData(const GameData& record);
[[nodiscard]] std::vector<std::uint8_t> WriteAdsData(const AdsData& record);

}  // namespace sg::save
