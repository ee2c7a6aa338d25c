// Script commands: the zero-length event frames, the frames that move time, and dumps.
#include "app/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <utility>
#include <iostream>

#include "app/Dump.h"
#include "app/GameSession.h"
#include "app/JsonLine.h"
#include "app/TapPoint.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"
#include "units/MushroomS.h"

namespace sg {

namespace {
constexpr std::int64_t kFrameTicks = kTicksPerSecond / 60;

std::optional<Key> KeyFromName(const std::string& name) {
    if (name == "back") return Key::Back;
    if (name == "P") return Key::Pause;
    if (name == "M") return Key::Mute;
    if (name == "Enter") return Key::Enter;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '8') return static_cast<Key>(static_cast<int>(Key::Digit1) + (name[0] - '1'));
    return std::nullopt;
}

}  // namespace

struct ScriptRunner::Backends {
    VirtualClock clock;
    RecordingAudioOutput audio;
    RecordingApplication application;
    std::unique_ptr<ScriptedAds> ads;
};

ScriptRunner::ScriptRunner(ScriptOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err), backends_(std::make_unique<Backends>()) {
    session_ = std::make_unique<GameSession>(WorldServices{backends_->clock, backends_->audio, backends_->application,
                                                           Log::Mode::Memory, options_.seed, options_.files,
                                                           options_.dataFolder});
}

ScriptRunner::~ScriptRunner() = default;

GameSession& ScriptRunner::GetSession() { return *session_; }

void ScriptRunner::NewAdServices() {
    if (backends_->ads)
        for (std::string& call : backends_->ads->TakeCalls()) adCalls_.push_back(std::move(call));
    backends_->ads = std::make_unique<ScriptedAds>();
    session_->GetWorld().SetAds(backends_->ads.get());
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    CanvasUI::ResetProcessState();
    NewAdServices();
    session_->Begin();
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
    World& world = session_->GetWorld();
    for (int i = 0; i < count; ++i) {
        if (session_->HasQuit()) return;  // after a quit no frame runs any more
        backends_->clock.Advance(ticksEach);
        world.RunFrame(ticksEach);
        session_->NoteQuit();
        if (options_.afterFrame) options_.afterFrame(world);
    }
}

bool ScriptRunner::TapPoint(float x, float y, std::string&) {
    World& world = session_->GetWorld();
    if (session_->HasQuit()) return true;
    world.RunEventFrame([&] {
        world.QueuePointer({PointerPhase::Down, {x, y}});
        world.QueuePointer({PointerPhase::Up, {x, y}});
    });
    return true;
}

bool ScriptRunner::ClickButton(const std::string& name, std::string& error) {
    World& world = session_->GetWorld();
    // Copies (cannon buttons) may share a name with their template: take a shown one.
    std::vector<SceneObject*> matches;
    std::function<void(const std::vector<SceneObject*>&)> collect = [&](const std::vector<SceneObject*>& objects) {
        for (SceneObject* object : objects) {
            if (object->IsDestroyed()) continue;
            if (object->GetName() == name && object->Get<Button>()) matches.push_back(object);
            collect(object->GetChildren());
        }
    };
    collect(world.GetRoots());
    if (matches.empty()) {
        error = world.FindObject(name) ? name + " is not a button" : "no button named " + name;
        return false;
    }
    auto shown = std::find_if(matches.begin(), matches.end(), [](SceneObject* object) { return object->IsActiveInTree(); });
    if (shown == matches.end()) {
        error = "button " + name + " is not shown";
        return false;
    }
    SceneObject& button = **shown;
    const Vector3 centre = button.GetTransform().GetPosition();
    SceneObject* top = world.GetPointerRouter().HitTest({centre.x, centre.y});
    if (top != &button) {
        error = "button " + name + " is covered by " + (top ? top->GetName() : std::string("nothing that takes the pointer"));
        return false;
    }
    return TapPoint(centre.x, centre.y, error);
}

bool ScriptRunner::TapCell(int row, int column, std::string& error) {
    CanvasUI& ui = session_->GetCanvasUI();
    const std::vector<Ref<SceneObject>>* rows[] = {&ui.allCubes1, &ui.allCubes2, &ui.allCubes3, &ui.allCubes4, &ui.allCubes5};
    std::vector<SceneObject*> cells;
    for (const Ref<SceneObject>& object : *rows[row - 1])
        if (object && object->Get<CubeS>()) cells.push_back(object.Get());
    // Column 0 is the cell nearest the spawn side (the smallest z).
    std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) {
        return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
    });
    if (column >= static_cast<int>(cells.size())) {
        error = "row " + std::to_string(row) + " has no cell " + std::to_string(column);
        return false;
    }
    const std::optional<Vector2> point = TapPointOf(session_->GetWorld(), *cells[column]);
    if (!point) {
        error = "cell is not in front of the camera";
        return false;
    }
    return TapPoint(point->x, point->y, error);
}

bool ScriptRunner::TapMushroom(std::string& error) {
    World& world = session_->GetWorld();
    SceneObject* found = nullptr;
    std::function<void(const std::vector<SceneObject*>&)> search = [&](const std::vector<SceneObject*>& objects) {
        for (SceneObject* object : objects) {
            if (found) return;
            if (!object->IsActiveInTree()) continue;
            if (object->Get<MushroomS>()) {
                found = object;
                return;
            }
            search(object->GetChildren());
        }
    };
    search(world.GetRoots());
    if (!found) {
        error = "no mushroom is shown";
        return false;
    }
    const std::optional<Vector2> point = TapPointOf(world, *found);
    if (!point) {
        error = "the mushroom is not in front of the camera";
        return false;
    }
    return TapPoint(point->x, point->y, error);
}

bool ScriptRunner::Execute(const ScriptCommand& command, std::string& error) {
    World& world = session_->GetWorld();
    const std::string& name = command.name;
    const auto& w = command.words;

    if (name == "dump") {
        auto takeAdCalls = [this] {
            for (std::string& call : backends_->ads->TakeCalls()) adCalls_.push_back(std::move(call));
            return std::exchange(adCalls_, {});
        };
        DumpSources sources{*session_, backends_->clock, backends_->audio, backends_->application, takeAdCalls};
        out_ << JsonLine(DumpState(sources)) << "\n";
        return true;
    }
    if (name == "restart") {
        // The old services go only after the old scene, whose adapter still holds them.
        session_->End();
        NewAdServices();
        session_->Begin();
        return true;
    }
    if (name == "clock") {
        backends_->clock.Advance(TicksFromSeconds(std::stod(w[0])));
        return true;
    }
    if (name == "step") {
        RunFrames(static_cast<int>(std::stoll(w[0])), Time::kStepTicks);
        return true;
    }
    if (name == "wait") {
        RunFrames(static_cast<int>(std::llround(std::stod(w[0]) * 60.0)), kFrameTicks);
        return true;
    }
    if (session_->HasQuit()) return true;  // the game is gone: events reach nothing

    if (name == "click") return ClickButton(w[0], error);
    if (name == "tap") return TapPoint(std::stof(w[0]), std::stof(w[1]), error);
    if (name == "tapcell") return TapCell(std::stoi(w[0]), std::stoi(w[1]), error);
    if (name == "tapmushroom") return TapMushroom(error);
    if (name == "key") {
        const Key key = *KeyFromName(w[0]);
        world.RunEventFrame([&] { world.QueueKey(key); });
        return true;
    }
    if (name == "set") {
        CanvasUI& ui = session_->GetCanvasUI();
        const int value = std::stoi(w[1]);
        world.RunEventFrame([&] {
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
        CanvasUI& ui = session_->GetCanvasUI();
        const EWarType mode = w[0] == "Battle" ? EWarType::Battle : EWarType::Campaing;
        world.RunEventFrame([&] { ui.StartBattle(mode); });
        return true;
    }
    if (name == "ad") {
        bool applied = false;
        world.RunEventFrame([&] { applied = backends_->ads->Apply(command.rest, error); });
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
