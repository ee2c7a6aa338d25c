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

// The one data folder of play and of the save tools: --data-dir, else
// SHROOMGUARD_DATA_DIR, else the player's own folder on this system (UserDataFolder:
// $XDG_DATA_HOME/Shroomguard or ~/.local/share/Shroomguard on the Linux desktop). A
// name only: the folder is made when a game opens it (OpenDataFolder), never before.
// None, with `problem` saying why, when the system names no folder for the player.
// Everything the game keeps goes there: the two saves, and the settings file beside
// them once the game has one.
std::optional<std::string> PlayDataFolder(const std::optional<std::string>& dataDirOption, std::string& problem);

// One game per data folder: creates the folder owner-only, takes its lock, and takes
// group and other permissions away from a folder that had them (said once, on `err`).
// A lock that is not Held comes with the line to print in `problem`.
FolderLock OpenDataFolder(FileSystem& files, const std::string& folder, std::ostream& err, std::string& problem);

// The one line a second game prints when the folder is taken.
std::string FolderInUseMessage(const std::string& folder);

}  // namespace sg
