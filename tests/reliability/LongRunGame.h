// SPDX-License-Identifier: MIT
// The game of the long runs (monkey, soak, failing saves): the whole game headless in
// a scratch data folder of its own, begun at once, driven the way a player drives it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "platform/headless/ScratchFolder.h"
#include "platform/posix/PosixFileSystem.h"

namespace sg::reliability {

// The folder and file system exist before the game that reads them, and outlive it.
struct LongRunFolder {
    ScratchFolder folder{"sg-reliability"};
    PosixFileSystem ownFiles;
};

class LongRunGame : private LongRunFolder, public HeadlessGame {
public:
    // `files` none: the real file system. A watcher is told of every game it plays.
    explicit LongRunGame(std::uint32_t seed, FileSystem* files = nullptr, SessionWatcher* watcher = nullptr);

    [[nodiscard]] std::vector<SceneObject*> ClickableButtons() { return GetHarness().ClickableButtons(); }
    // Where a tap reaches a field object.
    [[nodiscard]] std::optional<Vector2> WorldPoint(const SceneObject& object) const;

    void Drain() { GetHarness().Drain(); }
    [[nodiscard]] ScriptedAds& GetAds() { return GetHarness().GetAds(); }
    [[nodiscard]] const std::string& GetDataFolder() const noexcept { return folder.Path(); }
};

// Resident memory of this process in bytes (/proc/self/statm); 0 where unknown.
[[nodiscard]] std::size_t ResidentBytes();

}  // namespace sg::reliability
