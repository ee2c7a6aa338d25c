// SPDX-License-Identifier: MIT
// Running a script: its commands one after another, each as its row says.
#include "app/ScriptRunner.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "app/HeadlessGame.h"
#include "app/ScriptCommands.h"
#include "platform/World.h"

namespace sg {

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    game_ = std::make_unique<HeadlessGame>(HeadlessOptions{
        .seed = options_.seed, .files = options_.files, .dataFolder = options_.dataFolder, .ads = true});
}

ScriptRunner::~ScriptRunner() = default;

GameSession& ScriptRunner::GetSession() { return game_->GetSession(); }

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    game_->Begin();
    for (const ScriptCommand& command : commands) {
        std::string error;
        if (!Execute(command, error)) {
            err_ << "error: line " << command.line << ": " << error << "\n";
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::RunFrames(int count, std::int64_t ticksEach) {
    for (int i = 0; i < count; ++i) {
        if (!game_->Frame(ticksEach)) return;  // after a quit no frame runs any more
        if (options_.afterFrame) options_.afterFrame(game_->GetWorld());
    }
}

void ScriptRunner::RunSteps(std::int64_t count) {
    // Each frame holds one fixed step at any whole time scale: at double speed frames of
    // half the length, so every step reads the play clock as it would at 1x.
    for (std::int64_t left = count * Time::kStepTicks; left > 0;) {
        const float scale = game_->GetWorld().GetTime().GetScale();
        const auto whole = static_cast<std::int64_t>(scale);
        std::int64_t ticks = Time::kStepTicks;
        if (whole >= 1 && static_cast<float>(whole) == scale && Time::kStepTicks % whole == 0)
            ticks = Time::kStepTicks / whole;
        ticks = std::min(ticks, left);
        if (!game_->Frame(ticks)) return;  // after a quit no frame runs any more
        if (options_.afterFrame) options_.afterFrame(game_->GetWorld());
        left -= ticks;
    }
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error) {
    const ScriptCommandRow* row = FindScriptCommand(command.name);
    if (game_->HasQuit() && !(row && row->runsAfterQuit)) return true;  // the game is gone: events reach nothing
    if (!row) {
        error = "unknown command " + command.name;
        return false;
    }
    return row->run(*this, command, error);
}

int RunScriptFile(const std::string& path, ScriptOptions options, std::ostream& out, std::ostream& err) {
    const ScriptParseResult parsed = ParseScriptFile(path);
    if (parsed.error) {
        err << "error: " << *parsed.error << "\n";
        return 2;
    }
    ScriptRunner runner(std::move(options), out, err);
    return runner.Run(parsed.commands);
}

}  // namespace sg
