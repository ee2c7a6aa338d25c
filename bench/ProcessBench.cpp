// SPDX-License-Identifier: MIT
// The game as a process, started the way a player starts it:
//  - BM_TimeToFirstFrame: from the spawn of `shroomguard` (fresh data folder, so the
//    main screen is the first thing shown) to its first presented frame, stamped by
//    the FirstFrameProbe.so preloaded into it; needs a display (xvfb-run);
//  - BM_SceneStartUp: the part of that spent building the scene and running its
//    start-up pass, in this process, headless;
//  - BM_BattlePeakMemory/windowed|headless: the peak resident memory of the game
//    playing the campaign's last level with a full field, in a window (rendered every
//    step) or as a headless script;
//  - BM_IdleLaunchScreenCpu: the CPU the game uses in its window while nothing happens
//    on the launch screen (the main menu, its advertisement over it), in % of one core.
// Run a release build: xvfb-run -a build/release/bench/ProcessBench (the build makes the
// probe, bench/FirstFrameProbe.so, with it).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "platform/World.h"
#include "platform/headless/ScratchFolder.h"

extern char** environ;

namespace sg {
namespace {

constexpr int kFirstFrameTimeoutMs = 10000;
constexpr int kLastLevel = 39;          // zero-based: the campaign's last level
constexpr int kBattleSteps = 8000;      // 160 s of game time: every wave but the last few
constexpr int kRows = 5;
constexpr int kColumns = 9;

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

double Monotonic() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Child {
    pid_t pid = -1;
    std::string error;
};

// Spawns `arguments` with `extraEnvironment` added, its output thrown away.
// Descriptors opened without FD_CLOEXEC stay open in the child.
Child Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment) {
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Child child;
    if (const int failed = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()); failed != 0)
        child.error = "cannot start " + arguments[0] + ": " + std::strerror(failed);
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Waits for the child; its exit status and peak resident memory in bytes.
std::pair<int, long> Reap(pid_t pid) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return {status, usage.ru_maxrss * 1024L};
}

std::optional<std::string> MissingPiece(const fs::path& game, const fs::path& probe) {
    if (!fs::exists(game)) return "no game binary at " + game.string();
    if (!fs::exists(probe)) return "no " + probe.string() + ": build the FirstFrameProbe target";
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return "no display: run under xvfb-run";
    return std::nullopt;
}

void BM_TimeToFirstFrame(benchmark::State& state) {
    const fs::path game = BuildFolder() / "shroomguard";
    const fs::path probe = BuildFolder() / "bench" / "FirstFrameProbe.so";
    if (const auto missing = MissingPiece(game, probe)) {
        state.SkipWithError(missing->c_str());
        return;
    }
    double fastest = 1e9, slowest = 0.0;
    for (auto _ : state) {
        const ScratchFolder data("sg-bench");
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const double start = Monotonic();
        Child child = Spawn({game.string(), "--data-dir", data.Path()},
                            {"LD_PRELOAD=" + probe.string(), "SG_FIRST_FRAME_FD=" + std::to_string(fds[1])});
        close(fds[1]);
        if (!child.error.empty()) {
            close(fds[0]);
            state.SkipWithError(child.error.c_str());
            return;
        }
        pollfd ready{fds[0], POLLIN, 0};
        char line[64] = {};
        const bool stamped = poll(&ready, 1, kFirstFrameTimeoutMs) == 1 && read(fds[0], line, sizeof line - 1) > 0;
        close(fds[0]);
        if (!stamped) kill(child.pid, SIGKILL);
        Reap(child.pid);
        if (!stamped) {
            state.SkipWithError("the game showed no frame within 10 s");
            return;
        }
        const double seconds = std::strtod(line, nullptr) - start;
        fastest = std::min(fastest, seconds);
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["fastest_ms"] = fastest * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
}
BENCHMARK(BM_TimeToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_SceneStartUp(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game{{}};
        game.Begin();
        benchmark::DoNotOptimize(game.GetWorld().CountLiveObjects());
    }
}
BENCHMARK(BM_SceneStartUp)->Unit(benchmark::kMillisecond);

// The last level with every cell taken and mushrooms to spare, left to run.
std::string FullFieldScript() {
    const char* kinds[] = {"btIndianGirl", "btIndianArcher", "btIndianArcher", "btBaddyRifle", "btIndianKnife",
                           "btIndianWarrior", "btIndianWarrior", "btFence", "btFence"};  // by column, home side last
    std::string script = "set activeLevel " + std::to_string(kLastLevel) + "\nstart Campaing\nset countMushroom 100000\n";
    for (int column = kColumns - 1; column >= 0; --column) {
        script += std::string("click ") + kinds[kColumns - 1 - column] + "\n";
        for (int row = 1; row <= kRows; ++row)
            script += "tapcell " + std::to_string(row) + " " + std::to_string(column) + "\n";
    }
    return script + "step " + std::to_string(kBattleSteps) + "\n";
}

void BM_BattlePeakMemory(benchmark::State& state, bool windowed) {
    const fs::path game = BuildFolder() / "shroomguard";
    if (!fs::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return;
    }
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const ScratchFolder data("sg-bench");
    const std::string script = data.Path() + "/battle.sgs";
    std::ofstream(script) << FullFieldScript();
    const std::string shot = data.Path() + "/battle.png";
    const std::vector<std::string> arguments =
        windowed ? std::vector<std::string>{game.string(), "--data-dir", data.Path(), "--screenshot", shot, "--frames", "1",
                                            "--script", script}
                 : std::vector<std::string>{game.string(), "script", script, "--data-dir", data.Path()};
    long peak = 0;
    for (auto _ : state) {
        const double start = Monotonic();
        Child child = Spawn(arguments, {});
        if (!child.error.empty()) {
            state.SkipWithError(child.error.c_str());
            return;
        }
        const auto [status, maxResident] = Reap(child.pid);
        state.SetIterationTime(Monotonic() - start);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the battle script failed");
            return;
        }
        peak = std::max(peak, maxResident);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}
BENCHMARK_CAPTURE(BM_BattlePeakMemory, windowed, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_BattlePeakMemory, headless, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The CPU time a process has used so far (user and system), in seconds; none once it
// has gone.
std::optional<double> CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the fields after it are plain.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;  // state .. cmajflt
    double user = 0.0, system = 0.0;
    if (!(fields >> user >> system)) return std::nullopt;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_IdleLaunchScreenCpu(benchmark::State& state) {
    constexpr auto kSettle = std::chrono::seconds(3);    // start-up and the first frames
    constexpr auto kMeasured = std::chrono::seconds(10);
    const fs::path game = BuildFolder() / "shroomguard";
    if (!fs::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return;
    }
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    double percent = 0.0;
    for (auto _ : state) {
        const ScratchFolder data("sg-bench");
        Child child = Spawn({game.string(), "--data-dir", data.Path()}, {"SDL_AUDIODRIVER=dummy"});
        if (!child.error.empty()) {
            state.SkipWithError(child.error.c_str());
            return;
        }
        std::this_thread::sleep_for(kSettle);
        const std::optional<double> before = CpuSeconds(child.pid);
        const double start = Monotonic();
        std::this_thread::sleep_for(kMeasured);
        const std::optional<double> after = CpuSeconds(child.pid);
        const double wall = Monotonic() - start;
        kill(child.pid, SIGTERM);
        Reap(child.pid);
        if (!before || !after) {
            state.SkipWithError("the game ended before it was measured");
            return;
        }
        state.SetIterationTime(wall);
        percent = (*after - *before) / wall * 100.0;
    }
    state.counters["cpu_percent"] = percent;
}
BENCHMARK(BM_IdleLaunchScreenCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace sg

BENCHMARK_MAIN();
