// SPDX-License-Identifier: MIT
// The sim: runs of the bot, each in a game of its own, side by side in child processes.
#include "app/Sim.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/BattleView.h"
#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/HeadlessGame.h"
#include "app/JsonLine.h"
#include "battle/CanvasUI.h"
#include "persistence/SaveFiles.h"
#include "platform/FileSystem.h"
#include "platform/MemoryFileSystem.h"
#include "platform/Log.h"
#include "platform/ProcessPool.h"

namespace sg {

namespace {

constexpr int kCampaignLevels = 40;
constexpr int kLevelsPerPage = 10;
// The bot looks at the screen five times a second of game time.
constexpr int kStepsPerLook = 10;
// At most this many taps between two looks (a mushroom or two, a selection, a cell).
constexpr int kTapsPerLook = 8;
// A battle still running this long after its start has stalled: counted as not won.
constexpr double kGiveUpSeconds = 900.0;
constexpr const char* kSimFolder = "/sim";

// Progress in which every level before `level` is finished, so the map opens it.
bool WriteProgressOpening(FileSystem& files, const std::string& folder, int level) {
    Log log;
    GameData progress;
    progress.highestFinishedLevel = level - 2;
    return SaveFiles(files, folder, log).SaveGameData(progress);
}

// The way a player opens a level: the campaign button, the level's page, its button.
bool OpenLevel(HeadlessGame& game, int level) {
    const int page = (level - 1) / kLevelsPerPage + 1;
    const int button = (level - 1) % kLevelsPerPage + 1;
    if (!game.Click("btCampaing")) return false;
    if (!game.Click("page" + std::to_string(page))) return false;
    if (!game.Click("level" + std::to_string(button))) return false;
    const CanvasUI& ui = game.GetCanvasUI();
    return ui.warType == EWarType::Campaing && CanvasUI::activeLevel == level - 1;
}

int SavedStars(FileSystem& files, const std::string& folder, int level) {
    Log log;
    Expected<std::optional<GameData>> saved = SaveFiles(files, folder, log).PeekGameData();
    if (!saved || !saved.Value()) return 0;
    const LevelInfo* info = saved.Value()->dicLevelInfo.Find(level - 1);
    return info ? info->starCount : 0;
}

double Rounded(double value, double perUnit) { return std::round(value * perUnit) / perUnit; }

std::string ToJsonLine(const SimRunResult& result) {
    nlohmann::ordered_json line{{"level", result.level},
                                {"seed", result.seed},
                                {"won", result.won},
                                {"stars", result.stars},
                                {"mushroomsLeft", result.mushroomsLeft},
                                {"gameSeconds", Rounded(result.gameSeconds, 100.0)},
                                {"wallSeconds", Rounded(result.wallSeconds, 1000.0)}};
    return JsonLine(line);
}

struct Job {
    int level;
    std::uint32_t seed;
};

// The line a run reports: its JSON, or "!" and what went wrong.
std::string ReportLine(const Job& job) {
    const SimRunResult result = PlaySimRun(job.level, job.seed);
    return result.error.empty() ? ToJsonLine(result) : "!" + result.error;
}

}  // namespace

SimOptions SimOptionsFrom(const CommandLine& command) {
    SimOptions options;
    if (command.allLevels)
        for (int level = 1; level <= kCampaignLevels; ++level) options.levels.push_back(level);
    else if (command.level)
        options.levels.push_back(*command.level);
    options.runs = command.runs;
    options.seed = command.seed;
    return options;
}

SimRunResult PlaySimRun(int level, std::uint32_t seed, SessionWatcher* watcher, const SimStepHook& beforeStep) {
    const auto wallStart = std::chrono::steady_clock::now();
    SimRunResult result;
    result.level = level;
    result.seed = seed;

    // In memory, so that a sim cut short (Ctrl-C, a kill) leaves no folders behind.
    MemoryFileSystem files;
    const std::string folder = kSimFolder;
    if (!WriteProgressOpening(files, folder, level)) {
        result.error = "cannot prepare a data folder for level " + std::to_string(level);
        return result;
    }
    HeadlessGame game({.seed = seed, .files = &files, .dataFolder = folder, .ads = true});
    game.GetSession().SetWatcher(watcher);
    game.Begin();
    if (!OpenLevel(game, level)) {
        result.error = "level " + std::to_string(level) + " could not be opened from the level map";
        return result;
    }

    const BattleViewReader reader(game.GetWorld(), game.GetCanvasUI());
    const Bot bot;
    const double startSeconds = game.GetGameSeconds();
    BattleView view = reader.Read();
    for (long step = 0; !view.won && !view.lost; ++step) {
        const double seconds = game.GetGameSeconds() - startSeconds;
        if (seconds > kGiveUpSeconds) break;
        if (beforeStep) beforeStep(game, step);
        if (step % kStepsPerLook == 0) {
            for (int taps = 0; taps < kTapsPerLook; ++taps) {
                const std::optional<Vector2> tap = bot.NextTap(view, seconds);
                if (!tap) break;
                game.Tap(*tap);
                view = reader.Read();
            }
        }
        game.Frame();
        if (step % kStepsPerLook == kStepsPerLook - 1) view = reader.Read();
    }
    view = reader.Read();
    result.won = view.won;
    result.stars = view.won ? SavedStars(files, folder, level) : 0;
    result.mushroomsLeft = view.mushrooms;
    result.gameSeconds = game.GetGameSeconds() - startSeconds;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<Job> jobs;
    for (int level : options.levels)
        for (int run = 0; run < options.runs; ++run)
            jobs.push_back({level, options.seed + static_cast<std::uint32_t>(run)});

    const int processes =
        options.processes > 0 ? options.processes : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    int exitCode = 0;
    auto report = [&](std::size_t, const std::string& line) {
        if (!line.empty() && line.front() == '!') {
            err << "error: " << line.substr(1) << "\n";
            exitCode = 1;
        } else {
            out << line << "\n" << std::flush;
        }
    };

    // The controller keeps two process-wide values, so games run side by side only in
    // processes of their own; what is still to be written must not go with them.
    out.flush();
    err.flush();
    const ProcessPool::Outcome outcome =
        SystemProcessPool().Run(jobs.size(), processes, [&jobs](std::size_t index) { return ReportLine(jobs[index]); }, report);
    if (!outcome.started) {
        err << "error: sim could not start its processes\n";
        return 1;
    }
    if (!outcome.cleanExits) exitCode = 1;
    if (outcome.handedOn < jobs.size()) {
        err << "error: " << jobs.size() - outcome.handedOn << " runs of the sim did not report\n";
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace sg
