// SPDX-License-Identifier: MIT
// The advertising pacing record, kept in "ads.dat": named counters.
#pragma once

#include <cstdint>
#include <string>

#include "persistence/OrderedDictionary.h"

namespace sg {

struct AdsData {
    OrderedDictionary<std::string, std::int32_t> dicAds;  // "first", "lost", "win", "shop"

    friend bool operator==(const AdsData&, const AdsData&) = default;
};

}  // namespace sg
