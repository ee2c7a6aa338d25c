// SPDX-License-Identifier: MIT
// The long runs' game: its folder, and the process's memory.
#include "reliability/LongRunGame.h"

#include <unistd.h>

#include <cstdio>

#include "platform/TapPoint.h"

namespace sg::reliability {

// The folder path and file system handed to the base come from LongRunFolder, listed first among
// the bases so that they are built first.
LongRunGame::LongRunGame(std::uint32_t seed, FileSystem* files, SessionWatcher* watcher)
    : HeadlessGame({.seed = seed, .files = files ? files : &ownFiles, .dataFolder = folder.Path(), .ads = true}) {
    // The watcher goes in before Begin, so it is in place when the first game starts.
    GetSession().SetWatcher(watcher);
    Begin();
}

std::optional<Vector2> LongRunGame::WorldPoint(const SceneObject& object) const {
    return TapPointOf(GetWorld(), object);
}

// The first two fields of statm count pages, so the second, the resident one, is scaled by the
// page size: 5000 pages of 4096 bytes give 20480000.
std::size_t ResidentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
    // Closed before the result is checked, so both returns below leave no open file.
    std::fclose(statm);
    if (read != 2) return 0;
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace sg::reliability
