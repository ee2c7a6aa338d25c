// The advertising pacing counters (a first version).
#pragma once

#include <cstdint>
#include <string>

#include "persistence/GameData.h"

namespace sg {

struct AdsData {
    OrderedDictionary<std::string, std::int32_t> dicAds;
};

}  // namespace sg
