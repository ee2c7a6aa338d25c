// SPDX-License-Identifier: MIT
// Reads the two records straight from the exact layout that the game writes (see
// RecordLayout.h), without an object graph and with no allocation but the records'
// own. A file that differs from that layout in any byte other than a value gives
// nothing here, and the general reader takes it, with all its checks and reasons.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "persistence/AdsData.h"
#include "persistence/GameData.h"

namespace sg::save {

[[nodiscard]] std::optional<GameData> ReadGameDataLayout(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<AdsData> ReadAdsDataLayout(std::span<const std::uint8_t> bytes);

}  // namespace sg::save
