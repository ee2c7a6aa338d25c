// Simulation speed of the game headless, on the virtual clock:
//  - BM_CampaignBattle: the whole battle of the campaign's longest level, as the sim's
//    bot played it once (its taps are replayed, so only the game is timed): fixed
//    steps per second and how many times faster than real time;
//  - BM_FixedStep/C/D: one frame of one fixed step with C creatures fighting D
//    defenders that neither side can kill, every shot and blow still dealt.
// Run a release build: build/release/bench/BattleBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "app/Bot.h"
#include "app/GameSession.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/CubeSCreateWarrior.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "platform/ads/ScriptedAds.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

constexpr int kLevels = 40;
constexpr double kGiveUpSeconds = 1800.0;  // of game time: a battle longer than this is cut
constexpr int kStepsPerLook = 5;
constexpr int kTapsPerLook = 4;
constexpr float kUnkillable = 1.0e9f;
constexpr double kNoMoreWaves = 1.0e12;    // seconds: the wave clock never runs out
constexpr int kWarmUpSteps = 500;          // creatures walk into the defenders' reach first

// The game as scripts run it: recording backends, scripted ads, no files.
class Game {
public:
    explicit Game(std::uint32_t seed = 1)
        : session_(WorldServices{clock_, audio_, application_, Log::Mode::Memory, seed, nullptr, {}, &ads_}) {
        CanvasUI::ResetProcessState();
        session_.Begin();
    }
    ~Game() { session_.End(); }

    World& world() { return session_.GetWorld(); }
    CanvasUI& ui() { return session_.GetCanvasUI(); }

    void Step() {
        clock_.Advance(Time::kStepTicks);
        world().RunFrame(Time::kStepTicks);
    }
    void Event(const std::function<void()>& event) { world().RunEventFrame(event); }
    void Tap(Vector2 point) {
        Event([&] {
            world().QueuePointer({PointerPhase::Down, point});
            world().QueuePointer({PointerPhase::Up, point});
        });
    }
    // Keeps the recorders from growing over a long run.
    void Drain() {
        audio_.startedEffects.clear();
        world().GetLog().TakeEntries();
        ads_.TakeCalls();
    }
    void StartLevel(int level) {
        Event([&] {
            CanvasUI::activeLevel = level;
            ui().StartBattle(EWarType::Campaing);
        });
    }

private:
    VirtualClock clock_;
    RecordingAudioOutput audio_;
    RecordingApplication application_;
    ScriptedAds ads_;
    GameSession session_;
};

// The level whose waves take longest to come: its first wait and the gaps after it.
int LongestLevel() {
    Game game;
    int longest = 0;
    double longestSeconds = -1.0;
    for (int level = 0; level < kLevels; ++level) {
        game.StartLevel(level);
        const CanvasUI& ui = game.ui();
        const double seconds = ui.waitTime + (ui.waveCountMax - 1.0) * ui.levelTime;
        if (seconds >= longestSeconds) {
            longestSeconds = seconds;
            longest = level;
        }
    }
    return longest;
}

struct RecordedBattle {
    int level = 0;
    long steps = 0;
    std::vector<std::pair<long, Vector2>> taps;  // before the step of that index
    bool won = false;
};

// The bot plays the level once; what it tapped, and when, is kept for the replays.
const RecordedBattle& Recorded() {
    static const RecordedBattle battle = [] {
        RecordedBattle recorded;
        recorded.level = LongestLevel();
        Game game;
        game.StartLevel(recorded.level);
        const BattleViewReader reader(game.world(), game.ui());
        const Bot bot;
        BattleView view = reader.Read();
        long step = 0;
        for (; !game.ui().isWin && !game.ui().isLost && step * 0.02 < kGiveUpSeconds; ++step) {
            if (step % kStepsPerLook == 0) {
                for (int taps = 0; taps < kTapsPerLook; ++taps) {
                    const std::optional<Vector2> tap = bot.NextTap(view, step * 0.02);
                    if (!tap) break;
                    recorded.taps.emplace_back(step, *tap);
                    game.Tap(*tap);
                    view = reader.Read();
                }
            }
            game.Step();
            if (step % kStepsPerLook == kStepsPerLook - 1) view = reader.Read();
            if (step % 1000 == 0) game.Drain();
        }
        recorded.steps = step;
        recorded.won = game.ui().isWin;
        return recorded;
    }();
    return battle;
}

void BM_CampaignBattle(benchmark::State& state) {
    const RecordedBattle& battle = Recorded();
    double seconds = 0.0;
    long steps = 0;
    for (auto _ : state) {
        Game game;
        game.StartLevel(battle.level);
        std::size_t nextTap = 0;
        const auto start = std::chrono::steady_clock::now();
        for (long step = 0; step < battle.steps; ++step) {
            for (; nextTap < battle.taps.size() && battle.taps[nextTap].first == step; ++nextTap)
                game.Tap(battle.taps[nextTap].second);
            game.Step();
            if (step % 1000 == 0) game.Drain();
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        steps += battle.steps;
    }
    const double stepsPerSecond = static_cast<double>(steps) / seconds;
    state.counters["level"] = battle.level + 1;
    state.counters["game_s"] = battle.steps * 0.02;
    state.counters["steps_per_s"] = stepsPerSecond;
    state.counters["x_realtime"] = stepsPerSecond * 0.02;
    state.SetLabel(battle.won ? "won by the bot" : "not won by the bot");
}
BENCHMARK(BM_CampaignBattle)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The cells of the field by row (1..5), nearest the spawn side first.
std::vector<std::vector<SceneObject*>> FieldCells(CanvasUI& ui) {
    std::vector<std::vector<SceneObject*>> rows;
    for (const CanvasUI::LaneRow* row : ui.GetLaneRows()) {
        std::vector<SceneObject*> cells;
        for (const Ref<SceneObject>& object : *row)
            if (object && object->Get<CubeS>()) cells.push_back(object.Get());
        std::stable_sort(cells.begin(), cells.end(), [](SceneObject* a, SceneObject* b) {
            return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
        });
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The open mode with `defenders` placed by taps from the back of every lane and
// `creatures` walking into them, nobody able to die and no wave to come.
void FillField(Game& game, int creatures, int defenders) {
    CanvasUI& ui = game.ui();
    game.Event([&] { ui.StartBattle(EWarType::Battle); });
    ui.waitTime = kNoMoreWaves;

    // Kinds that stay where they are placed; barrels and torch girls leave the field.
    const Ref<Warrior> kinds[] = {ui.indianArcher, ui.indianWarrior, ui.indianKnife, ui.baddyRifle, ui.indianGirl, ui.fence};
    const auto rows = FieldCells(ui);
    const Camera& camera = *game.world().GetMainCamera();
    int placed = 0;
    for (int column = 8; column >= 0 && placed < defenders; --column)
        for (std::size_t row = 0; row < rows.size() && placed < defenders; ++row) {
            if (column >= static_cast<int>(rows[row].size())) continue;
            const Vector3 screen = camera.WorldToScreen(rows[row][static_cast<std::size_t>(column)]->GetTransform().GetPosition());
            game.Event([&] {
                ui.selectedWarrior = kinds[placed % std::size(kinds)];
                ui.countMushroom = 1000000;
            });
            game.Tap({screen.x, screen.y});
            ++placed;
        }
    for (const Ref<Warrior>& warrior : ui.warriors) warrior->energy = kUnkillable;

    std::vector<Vector3> lanes;
    for (const Ref<CubeSCreateWarrior>& marker : ui.cubeSCreateWarriors)
        if (marker) lanes.push_back(marker->GetTransform().GetPosition());
    const Ref<EnemyS> templates[] = {ui.creatureSlug, ui.insect, ui.reptile, ui.cockroach, ui.juggernaut};
    game.Event([&] {
        for (int i = 0; i < creatures; ++i) {
            const Vector3 lane = lanes[static_cast<std::size_t>(i) % lanes.size()];
            EnemyS& copy = game.world().Copy(*templates[static_cast<std::size_t>(i / 5) % std::size(templates)]);
            // A queue behind the marker, so they reach the defenders over the warm-up.
            copy.GetTransform().SetPosition(lane - Vector3(0.0f, 0.0f, 0.2f * static_cast<float>(i / lanes.size())));
            copy.energy = kUnkillable;
            auto lock = ui.enemiesLock.Hold();
            ui.enemies.emplace_back(copy);
        }
    });
    for (int i = 0; i < kWarmUpSteps; ++i) game.Step();
}

void BM_FixedStep(benchmark::State& state) {
    const int creatures = static_cast<int>(state.range(0));
    const int defenders = static_cast<int>(state.range(1));
    Game game;
    FillField(game, creatures, defenders);
    long step = 0;
    for (auto _ : state) {
        game.Step();
        if (++step % 1000 == 0) game.Drain();
    }
    state.counters["enemies"] = static_cast<double>(game.ui().enemies.size());
    state.counters["warriors"] = static_cast<double>(game.ui().warriors.size());
    state.counters["objects"] = static_cast<double>(game.world().CountLiveObjects());
    state.SetComplexityN(static_cast<benchmark::IterationCount>(creatures) * defenders);
}
BENCHMARK(BM_FixedStep)
    ->ArgNames({"creatures", "defenders"})
    ->Args({10, 45})
    ->Args({100, 45})
    ->Args({1000, 45})
    ->Args({100, 9})
    ->Args({1000, 9})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace sg

BENCHMARK_MAIN();
