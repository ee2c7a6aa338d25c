// SPDX-License-Identifier: MIT
// What recording a battle costs: the endless mode played by the sim's bot for ten
// minutes of game time in frames of a 60 Hz window (their real lengths a tick or so
// apart, as a display's are), once as it is and once recorded. Counters:
//  - file_KB: the battle's replay file, as play writes it, quit at the ten minutes;
//  - plain_us/recorded_us: the game's time per frame without and with the recorder
//    (their difference is mostly noise: the recorder's share is far smaller);
//  - recorder_us and recorder_pct: the time spent in the recorder per frame (its inputs,
//    frames and checksums, timed at the world's tap), and that in % of a 60 Hz frame.
// Run a release build: build/release/bench/ReplayBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/BattleView.h"
#include "app/Bot.h"
#include "app/HeadlessGame.h"
#include "battle/CanvasUI.h"
#include "platform/Clock.h"
#include "platform/MemoryFileSystem.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"

namespace sg {
namespace {

constexpr double kBattleSeconds = 600.0;               // of game time
constexpr std::int64_t kFrameTicks = kTicksPerSecond / 60;  // a 60 Hz display's frame
constexpr double kFrameMicroseconds = 1.0e6 / 60.0;
constexpr int kFramesPerLook = 6;  // the bot looks about ten times a second
constexpr int kTapsPerLook = 4;

// Times the recorder where the world calls it.
class TimedTap final : public WorldTap {
public:
    explicit TimedTap(WorldTap& inner) : inner_(inner) {}
    void OnInput(const InputEvent& input) override { Time([&] { inner_.OnInput(input); }); }
    void OnFrameBegin(std::int64_t realTicks) override { Time([&] { inner_.OnFrameBegin(realTicks); }); }
    void OnEventFrameBegin() override { Time([&] { inner_.OnEventFrameBegin(); }); }
    void OnEventDone() override { Time([&] { inner_.OnEventDone(); }); }
    void OnFrameEnd() override { Time([&] { inner_.OnFrameEnd(); }); }
    [[nodiscard]] double GetSeconds() const { return std::chrono::duration<double>(spent_).count(); }

private:
    template <class Call>
    void Time(const Call& call) {
        const auto before = std::chrono::steady_clock::now();
        call();
        spent_ += std::chrono::steady_clock::now() - before;
    }

    WorldTap& inner_;
    std::chrono::steady_clock::duration spent_{};
};

struct BattleRun {
    double seconds = 0.0;          // of wall time in the game's frames
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    std::size_t fileBytes = 0;     // when recorded
    double recorderSeconds = 0.0;  // of them, in the recorder
};

// The frames' real lengths: a display's are a tick or so either side of its rate.
std::int64_t FrameTicks(std::uint64_t frame) { return kFrameTicks + static_cast<std::int64_t>(frame * 7 % 3) - 1; }

BattleRun PlayEndless(replay::ReplayRecorder* recorder) {
    MemoryFileSystem files;
    HeadlessGame game({.seed = 3, .files = &files, .dataFolder = "bench", .ads = true});
    if (recorder) recorder->Watch(game.GetSession());
    game.Begin();
    BattleRun run;
    if (!game.Click("btBattle")) return run;
    std::optional<TimedTap> timed;
    if (WorldTap* tap = game.GetWorld().GetTap()) game.GetWorld().SetTap(&timed.emplace(*tap));

    const BattleViewReader reader(game.GetWorld(), game.GetCanvasUI());
    const Bot bot;
    const double start = game.GetGameSeconds();
    BattleView view = reader.Read();
    std::chrono::steady_clock::duration inFrames{};
    while (!view.won && !view.lost && game.GetGameSeconds() - start < kBattleSeconds) {
        if (run.frames % kFramesPerLook == 0) {
            view = reader.Read();
            for (int taps = 0; taps < kTapsPerLook; ++taps) {
                const std::optional<Vector2> tap = bot.NextTap(view, game.GetGameSeconds() - start);
                if (!tap) break;
                const auto before = std::chrono::steady_clock::now();
                game.Tap(*tap);
                inFrames += std::chrono::steady_clock::now() - before;
                view = reader.Read();
            }
        }
        const auto before = std::chrono::steady_clock::now();
        game.Frame(FrameTicks(run.frames));
        inFrames += std::chrono::steady_clock::now() - before;
        ++run.frames;
        if (run.frames % 1000 == 0) game.GetHarness().Drain();
    }
    run.seconds = std::chrono::duration<double>(inFrames).count();
    run.gameSeconds = game.GetGameSeconds() - start;
    if (timed) {
        run.recorderSeconds = timed->GetSeconds();
        game.GetWorld().SetTap(nullptr);
    }
    if (recorder) {
        recorder->OnEnd(game.GetSession());  // quit mid-battle, as play records it
        if (recorder->GetLastBattle()) run.fileBytes = replay::EncodeReplay(*recorder->GetLastBattle()).size();
        game.GetSession().SetWatcher(nullptr);
    }
    return run;
}

void BM_TenMinuteBattleRecorded(benchmark::State& state) {
    double plainSeconds = 0.0, recordedSeconds = 0.0, recorderSeconds = 0.0;
    std::uint64_t plainFrames = 0, recordedFrames = 0;
    BattleRun last;
    for (auto _ : state) {
        const BattleRun plain = PlayEndless(nullptr);
        replay::ReplayRecorder recorder;
        last = PlayEndless(&recorder);
        if (plain.frames == 0 || last.frames != plain.frames) {
            state.SkipWithError("the battle was not played the same way twice");
            return;
        }
        plainSeconds += plain.seconds;
        plainFrames += plain.frames;
        recordedSeconds += last.seconds;
        recorderSeconds += last.recorderSeconds;
        recordedFrames += last.frames;
    }
    const double plainUs = 1.0e6 * plainSeconds / static_cast<double>(plainFrames);
    const double recordedUs = 1.0e6 * recordedSeconds / static_cast<double>(recordedFrames);
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["game_min"] = last.gameSeconds / 60.0;
    state.counters["file_KB"] = static_cast<double>(last.fileBytes) / 1024.0;
    state.counters["plain_us"] = plainUs;
    state.counters["recorded_us"] = recordedUs;
    const double recorderUs = 1.0e6 * recorderSeconds / static_cast<double>(recordedFrames);
    state.counters["recorder_us"] = recorderUs;
    state.counters["recorder_pct"] = 100.0 * recorderUs / kFrameMicroseconds;
}
BENCHMARK(BM_TenMinuteBattleRecorded)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
}  // namespace sg

BENCHMARK_MAIN();
