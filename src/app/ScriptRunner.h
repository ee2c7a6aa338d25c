// SPDX-License-Identifier: MIT
// Runs a scenario script against a headless game on the virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptParser.h"

namespace sg {

class FileSystem;
class GameSession;
class HeadlessGame;
class World;

struct ScriptOptions {
    std::string dataFolder;
    std::uint32_t seed = 1;
    FileSystem* files = nullptr;
    // Called after every frame that ran (a windowed run renders and presents here).
    std::function<void(World&)> afterFrame;
};

class ScriptRunner {
public:
    ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err);
    ~ScriptRunner();

    // Runs the commands; returns the exit code (0, or 2 after a runtime error).
    int Run(const std::vector<ScriptCommand>& commands);

    [[nodiscard]] GameSession& GetSession();

    // --- What the commands act on (ScriptCommands.cpp) ---
    [[nodiscard]] HeadlessGame& GetGame() noexcept { return *game_; }
    [[nodiscard]] std::ostream& GetOut() noexcept { return out_; }
    // Frames of `ticksEach`, each followed by the afterFrame call; none after a quit.
    void RunFrames(int count, std::int64_t ticksEach);
    // That many fixed steps' worth of wall-clock time, in frames of one fixed step each.
    void RunSteps(std::int64_t count);

private:
    bool Execute(const ScriptCommand& command, std::string& error);

    ScriptOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::unique_ptr<HeadlessGame> game_;
};

// `shroomguard script FILE|-`: reads, checks and runs; returns the exit code.
int RunScriptFile(const std::string& path, ScriptOptions options, std::ostream& out, std::ostream& err);

}  // namespace sg
