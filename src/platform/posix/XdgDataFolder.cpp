// SPDX-License-Identifier: MIT
// The user's data folder on the desktops of Linux and the BSDs: the XDG base directory
// rule.
#include "platform/UserDataFolder.h"

#include <cstdlib>

namespace sg {

namespace {
// An absolute path without its trailing slashes ("/" gives ""), or none: the rule
// ignores an empty or relative value.
std::optional<std::string> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value != '/') return std::nullopt;
    std::string path = value;
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

// The folder SDL_GetPrefPath("", program) names on these desktops (and creates), so a
// player who started with it keeps the saves. The two differ only where SDL's choice
// is a fault: an empty XDG_DATA_HOME or HOME, which SDL takes for the root folder, and
// a relative value of either, which would move the saves with the current folder.
std::optional<std::string> UserDataFolder(std::string_view program, std::string& problem) {
    if (const auto data = AbsoluteVariable("XDG_DATA_HOME")) return *data + "/" + std::string(program);
    if (const auto home = AbsoluteVariable("HOME")) return *home + "/.local/share/" + std::string(program);
    problem = "neither XDG_DATA_HOME nor HOME names a folder";
    return std::nullopt;
}

}  // namespace sg
