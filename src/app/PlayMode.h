// SPDX-License-Identifier: MIT
// Play mode: the game in a desktop window, with sound, on the real clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/RendererChoice.h"

namespace sg {

struct PlayOptions {
    std::optional<std::string> dataDir;  // --data-dir or SHROOMGUARD_DATA_DIR; none: the desktop's own folder
    std::uint32_t seed = 1;
    bool seedGiven = false;  // otherwise the random source is seeded from the time
    bool verbose = false;
    std::optional<std::string> screenshot;  // play `frames` frames, write the window as this PNG, exit
    int frames = 60;
    std::optional<std::string> script;  // with a screenshot: run this script in the window first
    std::optional<std::string> replay;  // watch this replay in the window
    RendererChoice renderer = RendererChoice::Automatic;
};

// Runs the window until the game quits or the window is closed; returns the exit code
// (1 when there is no display to open a window on, 2 for a wrong script).
int RunPlay(const PlayOptions& options);

}  // namespace sg
