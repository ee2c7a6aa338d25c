// SPDX-License-Identifier: MIT
// Script commands: the zero-length event frames, the frames that move time, and dumps.
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

#include "app/Dump.h"
#include "app/GameSession.h"
#include "app/HeadlessGame.h"
#include "app/JsonLine.h"
#include "app/TapPoint.h"
#include "battle/CanvasUI.h"
#include "platform/World.h"

namespace sg {

namespace {
constexpr std::int64_t kFrameTicks = kTicksPerSecond / 60;

std::optional<Key> KeyFromName(const std::string& name) {
    if (name == "back") return Key::Back;
    if (name == "escape") return Key::Escape;
    if (name == "F") return Key::DoubleSpeed;
    if (name == "P") return Key::Pause;
    if (name == "M") return Key::Mute;
    if (name == "Enter") return Key::Enter;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '8') return static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    return std::nullopt;
}

}  // namespace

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

bool ScriptRunner::ClickButton(const std::string& name, std::string& error) {
    HeadlessHarness& harness = game_->GetHarness();
    // Copies (cannon buttons) may share a name with their template: take a shown one.
    const std::vector<SceneObject*> matches = harness.FindButtons(name);
    if (matches.empty()) {
        error = game_->GetWorld().FindObject(name) ? name + " is not a button" : "no button named " + name;
        return false;
    }
    auto shown = std::find_if(matches.begin(), matches.end(), [](SceneObject* object) { return object->IsActiveInTree(); });
    if (shown == matches.end()) {
        error = "button " + name + " is not shown";
        return false;
    }
    SceneObject& button = **shown;
    SceneObject* top = harness.TopAtCentreOf(button);
    if (top != &button) {
        error = "button " + name + " is covered by " + (top ? top->GetName() : std::string("nothing that takes the pointer"));
        return false;
    }
    harness.Click(button);
    return true;
}

void ScriptRunner::Hover(Vector2 point) {
    game_->EventFrame([&] { game_->GetWorld().GetInput().SetPointerPosition(point); });
}

bool ScriptRunner::TapCell(int row, int column, std::string& error) {
    const SceneObject* cell = game_->FindCell(row, column);
    if (!cell) {
        error = "row " + std::to_string(row) + " has no cell " + std::to_string(column);
        return false;
    }
    const std::optional<Vector2> point = TapPointOf(game_->GetWorld(), *cell);
    if (!point) {
        error = "cell is not in front of the camera";
        return false;
    }
    game_->Tap(*point);
    return true;
}

bool ScriptRunner::TapMushroom(std::string& error) {
    const std::vector<SceneObject*> shown = game_->ShownMushrooms();
    if (shown.empty()) {
        error = "no mushroom is shown";
        return false;
    }
    const std::optional<Vector2> point = TapPointOf(game_->GetWorld(), *shown.front());
    if (!point) {
        error = "the mushroom is not in front of the camera";
        return false;
    }
    game_->Tap(*point);
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error) {
    HeadlessHarness& harness = game_->GetHarness();
    const std::string& name = command.name;
    const auto& w = command.words;

    if (name == "dump") {
        DumpSources sources{game_->GetSession(), harness.GetClock(), harness.GetAudio(), harness.GetApplication(),
                            [&harness] { return harness.TakeAdCalls(); }};
        out_ << JsonLine(DumpState(sources)) << "\n";
        return true;
    }
    if (name == "restart") {
        game_->Restart();
        return true;
    }
    if (name == "clock") {
        harness.GetClock().Advance(TicksFromSeconds(std::stod(w[0])));
        return true;
    }
    if (name == "step") {
        RunSteps(std::stoll(w[0]));
        return true;
    }
    if (name == "wait") {
        RunFrames(static_cast<int>(std::llround(std::stod(w[0]) * 60.0)), kFrameTicks);
        return true;
    }
    if (game_->HasQuit()) return true;  // the game is gone: events reach nothing

    if (name == "click") return ClickButton(w[0], error);
    if (name == "tap") {
        game_->Tap({std::stof(w[0]), std::stof(w[1])});
        return true;
    }
    if (name == "tapcell") return TapCell(std::stoi(w[0]), std::stoi(w[1]), error);
    if (name == "hover") {
        Hover({std::stof(w[0]), std::stof(w[1])});
        return true;
    }
    if (name == "hovercell") {
        const std::optional<Vector2> point = game_->CellPoint(std::stoi(w[0]), std::stoi(w[1]));
        if (!point) {
            error = "row " + w[0] + " has no cell " + w[1] + " in front of the camera";
            return false;
        }
        Hover(*point);
        return true;
    }
    if (name == "tapmushroom") return TapMushroom(error);
    if (name == "key") {
        game_->PressKey(*KeyFromName(w[0]));
        return true;
    }
    if (name == "focus") {
        const bool hasFocus = w[0] == "gained";
        game_->EventFrame([&] { game_->GetWorld().QueueFocus(hasFocus); });
        return true;
    }
    if (name == "set") {
        CanvasUI& ui = game_->GetCanvasUI();
        const int value = std::stoi(w[1]);
        game_->EventFrame([&] {
            if (w[0] == "countMushroom") {
                ui.countMushroom = value;
                ui.AddMushroom(0);  // refreshes the label
            } else {
                CanvasUI::activeLevel = value;
            }
        });
        return true;
    }
    if (name == "start") {
        CanvasUI& ui = game_->GetCanvasUI();
        const EWarType mode = w[0] == "Battle" ? EWarType::Battle : EWarType::Campaing;
        game_->EventFrame([&] { ui.StartBattle(mode); });
        return true;
    }
    if (name == "ad") {
        bool applied = false;
        game_->EventFrame([&] { applied = harness.GetAds().Apply(command.rest, error); });
        return applied;
    }
    error = "unknown command " + name;
    return false;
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
