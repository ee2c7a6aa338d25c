// SPDX-License-Identifier: MIT
// What the page around the browser build may read of the running game: a few values
// under the dump's names, for its tests and nothing else (reading changes nothing).
#pragma once

#include <nlohmann/json.hpp>

namespace sg {

class GameSession;

// The mode and level, the screens shown, the defenders on the field, the two save
// records as the game holds them, and where a tap reaches each shown button and each
// cell (in points of the logical screen, World::kScreenWidth by kScreenHeight).
[[nodiscard]] nlohmann::ordered_json DescribeForPage(GameSession& session);

}  // namespace sg
