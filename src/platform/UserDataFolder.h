// SPDX-License-Identifier: MIT
// Where the system keeps a program's private data for the user who runs it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg {

// The folder, without a trailing slash, named after `program`: a name only, nothing is
// created. None when the system names no such folder, and `problem` says why. Each
// system brings its own rule (the desktops of Linux and the BSDs: XdgDataFolder.cpp in
// src/platform/posix/).
[[nodiscard]] std::optional<std::string> UserDataFolder(std::string_view program, std::string& problem);

}  // namespace sg
