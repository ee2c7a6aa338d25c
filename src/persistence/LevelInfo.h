// SPDX-License-Identifier: MIT
// The result of one campaign level.
#pragma once

#include <cstdint>

namespace sg {

struct LevelInfo {
    std::int32_t starCount = 0;  // 1 to 3, the stars of the most recent win

    friend bool operator==(const LevelInfo&, const LevelInfo&) = default;
};

}  // namespace sg
