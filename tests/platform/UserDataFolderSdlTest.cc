// SPDX-License-Identifier: MIT
// The player's data folder is the one SDL_GetPrefPath("", "Shroomguard") gave when play
// asked SDL for it, so the saves of a player from those days are found where they are.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include <SDL.h>

#include "platform/UserDataFolder.h"
#include "platform/headless/ScratchFolder.h"

namespace sg {
namespace {

std::optional<std::string> SdlPrefFolder() {
    char* path = SDL_GetPrefPath("", "Shroomguard");
    if (!path) return std::nullopt;
    std::string folder = path;
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

TEST(UserDataFolder, IsTheFolderSdlNamedForEveryAbsoluteHomeAndDataHome) {
    // SDL makes the folder it names: each case gets its own scratch folders.
    const ScratchFolder scratch("sg-prefpath");
    ASSERT_FALSE(scratch.Path().empty());
    const struct {
        const char* home;
        const char* dataHome;  // none: unset
    } cases[] = {{"/h1", nullptr}, {"/h2/", nullptr}, {"/h3", "/x3"}, {"/h4", "/x4/"}};
    for (const auto& c : cases) {
        ::setenv("HOME", (scratch.Path() + c.home).c_str(), 1);
        if (c.dataHome)
            ::setenv("XDG_DATA_HOME", (scratch.Path() + c.dataHome).c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::string problem;
        const std::optional<std::string> ours = UserDataFolder("Shroomguard", problem);
        const std::optional<std::string> sdls = SdlPrefFolder();
        ASSERT_TRUE(sdls) << SDL_GetError();
        EXPECT_EQ(ours, sdls) << "HOME " << c.home << ", XDG_DATA_HOME " << (c.dataHome ? c.dataHome : "unset");
    }
}

}  // namespace
}  // namespace sg
