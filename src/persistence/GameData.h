// SPDX-License-Identifier: MIT
// The progress record, kept in "gm.dat". Fields in the order of the file.
#pragma once

#include <cstdint>

#include "persistence/LevelInfo.h"
#include "persistence/OrderedDictionary.h"

namespace sg {

struct GameData {
    std::int32_t isVersion = 1;             // a loaded record whose value is not 1 has its progress reset
    std::int32_t maxLevel = 1;              // carried through unchanged
    std::int32_t okLevel = 0;               // carried through unchanged
    bool isRemoveAds = false;               // carried through unchanged
    std::int32_t highestFinishedLevel = -1; // zero-based; -1 while no level is finished
    OrderedDictionary<std::int32_t, LevelInfo> dicLevelInfo;  // level number -> result of its last win

    friend bool operator==(const GameData&, const GameData&) = default;
};

}  // namespace sg
