// Where the game keeps its two save files.
#pragma once

#include <optional>
#include <string>

namespace sg {

// --data-dir wins over SHROOMGUARD_DATA_DIR; neither gives nothing.
std::optional<std::string> DataFolderFromOptions(const std::optional<std::string>& dataDirOption);

// The player's private data folder of play mode (the desktop's per-user data folder).
std::optional<std::string> PlayDataFolder();

}  // namespace sg
