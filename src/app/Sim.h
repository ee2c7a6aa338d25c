// SPDX-License-Identifier: MIT
// `shroomguard sim`: the bot plays campaign levels headless and reports each run as
// one JSON line.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace sg {

struct CommandLine;
class HeadlessGame;
class SessionWatcher;

struct SimOptions {
    std::vector<int> levels;  // 1-based, in the order they are played
    int runs = 1;             // per level; run r plays with seed + r
    std::uint32_t seed = 1;
    int processes = 0;        // games played side by side; 0: one per core
};

struct SimRunResult {
    int level = 0;
    std::uint32_t seed = 0;
    bool won = false;
    int stars = 0;
    int mushroomsLeft = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string error;  // empty when the run was played
};

[[nodiscard]] SimOptions SimOptionsFrom(const CommandLine& command);

// One run: a fresh game in a fresh temporary data folder whose progress opens the
// level, started from the level map and played by the bot until the battle is won or
// lost (or runs far past its plan). A watcher (a replay's recorder) is told of the game;
// `beforeStep`, if given, acts on the game too before each of the bot's steps (its index).
using SimStepHook = std::function<void(HeadlessGame&, long step)>;
[[nodiscard]] SimRunResult PlaySimRun(int level, std::uint32_t seed, SessionWatcher* watcher = nullptr,
                                      const SimStepHook& beforeStep = {});

// Prints one line per run, in level order and run order; exit code 0, or 1 when a run
// could not be played.
int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err);

}  // namespace sg
