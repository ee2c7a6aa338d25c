// SPDX-License-Identifier: MIT
// Where the game keeps its two save files, and how a game takes the folder for itself.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace sg {

// --data-dir wins over SHROOMGUARD_DATA_DIR; neither gives nothing.
std::optional<std::string> DataFolderFromOptions(const std::optional<std::string>& dataDirOption);

// The player's private data folder of play mode (the desktop's per-user data folder).
std::optional<std::string> PlayDataFolder();

// One game per data folder: creates the folder owner-only, takes its lock, and takes
// group and other permissions away from a folder that had them (said once, on `err`).
// A lock that is not Held comes with the line to print in `problem`.
FolderLock OpenDataFolder(FileSystem& files, const std::string& folder, std::ostream& err, std::string& problem);

// The one line a second game prints when the folder is taken.
std::string FolderInUseMessage(const std::string& folder);

}  // namespace sg
