// SPDX-License-Identifier: MIT
// Simulation speed of the game headless, on the virtual clock:
//  - BM_CampaignBattle: the whole battle of the campaign's longest level, as the sim's
//    bot played it once (its taps are replayed, so only the game is timed): fixed
//    steps per second and how many times faster than real time;
//  - BM_CrowdedOpenBattle: the open mode for 30 minutes of game time with every one of
//    the 45 cells held (a fallen defender is replaced within five seconds);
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
#include "app/HeadlessGame.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/CubeSCreateWarrior.h"
#include "platform/Camera.h"
#include "platform/World.h"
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
constexpr int kRows = 5;
constexpr int kColumns = 9;
constexpr long kCrowdedSteps = 90000;      // 30 minutes of game time
constexpr long kRefillSteps = 250;         // empty cells are filled again every 5 s

// The game as scripts run it: recording backends, scripted ads, no files.
class Game : public HeadlessGame {
public:
    explicit Game(std::uint32_t seed = 1) : HeadlessGame({.seed = seed, .ads = true}) { Begin(); }

    // Keeps the recorders from growing over a long run.
    void Drain() { GetHarness().Drain(); }
    void StartLevel(int level) {
        EventFrame([&] {
            CanvasUI::activeLevel = level;
            GetCanvasUI().StartBattle(EWarType::Campaing);
        });
    }
};

// The level whose waves take longest to come: its first wait and the gaps after it.
int LongestLevel() {
    Game game;
    int longest = 0;
    double longestSeconds = -1.0;
    for (int level = 0; level < kLevels; ++level) {
        game.StartLevel(level);
        const CanvasUI& ui = game.GetCanvasUI();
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
        const BattleViewReader reader(game.GetWorld(), game.GetCanvasUI());
        const Bot bot;
        BattleView view = reader.Read();
        long step = 0;
        for (; !game.GetCanvasUI().isWin && !game.GetCanvasUI().isLost && step * 0.02 < kGiveUpSeconds; ++step) {
            if (step % kStepsPerLook == 0) {
                for (int taps = 0; taps < kTapsPerLook; ++taps) {
                    const std::optional<Vector2> tap = bot.NextTap(view, step * 0.02);
                    if (!tap) break;
                    recorded.taps.emplace_back(step, *tap);
                    game.Tap(*tap);
                    view = reader.Read();
                }
            }
            game.Frame();
            if (step % kStepsPerLook == kStepsPerLook - 1) view = reader.Read();
            if (step % 1000 == 0) game.Drain();
        }
        recorded.steps = step;
        recorded.won = game.GetCanvasUI().isWin;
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
            game.Frame();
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

// Every cell of the field with the kind of its column (the spawn side's first) and
// where a tap reaches it; the cells stay where they are, so this is worked out once.
struct HeldCell {
    const CubeS* cube;
    Vector2 point;
    Ref<Warrior> kind;
};

std::vector<HeldCell> CellsToHold(Game& game) {
    CanvasUI& ui = game.GetCanvasUI();
    const Ref<Warrior> byColumn[kColumns] = {ui.fence,        ui.fence,       ui.indianWarrior, ui.indianWarrior, ui.indianKnife,
                                             ui.baddyRifle,   ui.indianArcher, ui.indianArcher, ui.indianGirl};
    std::vector<HeldCell> cells;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 1; row <= kRows; ++row) {
            const SceneObject* cell = game.FindCell(row, column);
            const CubeS* cube = cell ? cell->Get<CubeS>() : nullptr;
            const std::optional<Vector2> point = game.CellPoint(row, column);
            if (cube && point) cells.push_back({cube, *point, byColumn[column]});
        }
    return cells;
}

// A defender on every free cell, by taps.
void HoldEveryCell(Game& game, const std::vector<HeldCell>& cells) {
    CanvasUI& ui = game.GetCanvasUI();
    for (const HeldCell& cell : cells) {
        if (!cell.cube->IsFree()) continue;
        game.EventFrame([&] {
            ui.selectedWarrior = cell.kind;
            ui.countMushroom = 1000000;
        });
        game.Tap(cell.point);
    }
}

void BM_CrowdedOpenBattle(benchmark::State& state) {
    double seconds = 0.0;
    long steps = 0;
    bool held = true;
    for (auto _ : state) {
        Game game;
        game.EventFrame([&] {
            CanvasUI::activeLevel = kLevels - 1;
            game.GetCanvasUI().StartBattle(EWarType::Battle);
        });
        const std::vector<HeldCell> cells = CellsToHold(game);
        const auto start = std::chrono::steady_clock::now();
        for (long step = 0; step < kCrowdedSteps; ++step) {
            if (step % kRefillSteps == 0) HoldEveryCell(game, cells);
            game.Frame();
            if (step % 1000 == 0) game.Drain();
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        steps += game.GetWorld().GetTime().GetStepCount();
        held = held && !game.GetCanvasUI().isLost;
    }
    state.counters["game_s"] = kCrowdedSteps * 0.02;
    state.counters["x_realtime"] = static_cast<double>(steps) * 0.02 / seconds;
    state.SetLabel(held ? "the field held" : "the battle was lost");
}
BENCHMARK(BM_CrowdedOpenBattle)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The open mode with `defenders` placed by taps from the back of every lane and
// `creatures` walking into them, nobody able to die and no wave to come.
void FillField(Game& game, int creatures, int defenders) {
    CanvasUI& ui = game.GetCanvasUI();
    game.EventFrame([&] { ui.StartBattle(EWarType::Battle); });
    ui.waitTime = kNoMoreWaves;

    // Kinds that stay where they are placed; barrels and torch girls leave the field.
    const Ref<Warrior> kinds[] = {ui.indianArcher, ui.indianWarrior, ui.indianKnife, ui.baddyRifle, ui.indianGirl, ui.fence};
    const Camera& camera = *game.GetWorld().GetMainCamera();
    int placed = 0;
    for (int column = 8; column >= 0 && placed < defenders; --column)
        for (int row = 1; row <= kRows && placed < defenders; ++row) {
            const SceneObject* cell = game.FindCell(row, column);
            if (!cell) continue;
            const Vector3 screen = camera.WorldToScreen(cell->GetTransform().GetPosition());
            game.EventFrame([&] {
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
    game.EventFrame([&] {
        for (int i = 0; i < creatures; ++i) {
            const Vector3 lane = lanes[static_cast<std::size_t>(i) % lanes.size()];
            EnemyS& copy = game.GetWorld().Copy(*templates[static_cast<std::size_t>(i / 5) % std::size(templates)]);
            // A queue behind the marker, so they reach the defenders over the warm-up.
            copy.GetTransform().SetPosition(lane - Vector3(0.0f, 0.0f, 0.2f * static_cast<float>(i / lanes.size())));
            copy.energy = kUnkillable;
            auto lock = ui.enemiesLock.Hold();
            ui.enemies.emplace_back(copy);
        }
    });
    for (int i = 0; i < kWarmUpSteps; ++i) game.Frame();
}

void BM_FixedStep(benchmark::State& state) {
    const int creatures = static_cast<int>(state.range(0));
    const int defenders = static_cast<int>(state.range(1));
    Game game;
    FillField(game, creatures, defenders);
    long step = 0;
    for (auto _ : state) {
        game.Frame();
        if (++step % 1000 == 0) game.Drain();
    }
    state.counters["enemies"] = static_cast<double>(game.GetCanvasUI().enemies.size());
    state.counters["warriors"] = static_cast<double>(game.GetCanvasUI().warriors.size());
    state.counters["objects"] = static_cast<double>(game.GetWorld().CountLiveObjects());
    state.SetComplexityN(static_cast<benchmark::IterationCount>(creatures) * defenders);
}
BENCHMARK(BM_FixedStep)
    ->ArgNames({"creatures", "defenders"})
    ->Args({10, 45})
    ->Args({100, 45})
    ->Args({1000, 45})
    ->Args({5000, 45})
    ->Args({100, 9})
    ->Args({1000, 9})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace sg

BENCHMARK_MAIN();
