// SPDX-License-Identifier: MIT
// Every JSON line the game prints: text that is not UTF-8 (a damaged name from a save
// file, a folder's Latin-1 name, an ad network's message) is replaced, never thrown on.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sg {

inline std::string JsonLine(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace sg
