// SPDX-License-Identifier: MIT
// The sim: runs of the bot, each in a game of its own, side by side in child processes.
#include "app/Sim.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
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

// Plays the jobs whose index is `first`, `first + stride`, ... and writes "index line"
// for each to the descriptor.
void PlayShare(const std::vector<Job>& jobs, std::size_t first, std::size_t stride, int descriptor) {
    for (std::size_t i = first; i < jobs.size(); i += stride) {
        const SimRunResult result = PlaySimRun(jobs[i].level, jobs[i].seed);
        std::string text = std::to_string(i) + " " + (result.error.empty() ? ToJsonLine(result) : "!" + result.error) + "\n";
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
            if (n <= 0) return;
            written += static_cast<std::size_t>(n);
        }
    }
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

SimRunResult PlaySimRun(int level, std::uint32_t seed) {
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

    int processes = options.processes;
    if (processes <= 0) processes = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 2);
    processes = std::min<int>(processes, static_cast<int>(jobs.size()));

    int exitCode = 0;
    auto report = [&](const std::string& line) {
        if (!line.empty() && line.front() == '!') {
            err << "error: " << line.substr(1) << "\n";
            exitCode = 1;
        } else {
            out << line << "\n" << std::flush;
        }
    };

    if (processes <= 1) {
        for (const Job& job : jobs) {
            const SimRunResult result = PlaySimRun(job.level, job.seed);
            report(result.error.empty() ? ToJsonLine(result) : "!" + result.error);
        }
        return exitCode;
    }

    // The controller keeps two process-wide values, so games run side by side only in
    // processes of their own. Each child writes its lines into a pipe; the lines are
    // printed in job order as they come in.
    struct Child {
        pid_t pid;
        int descriptor;
        std::string pending;
    };
    std::vector<Child> children;
    out.flush();
    err.flush();
    for (int k = 0; k < processes; ++k) {
        int ends[2];
        if (::pipe(ends) != 0) break;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            for (const Child& other : children) ::close(other.descriptor);
            PlayShare(jobs, static_cast<std::size_t>(k), static_cast<std::size_t>(processes), ends[1]);
            ::close(ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            break;
        }
        children.push_back({pid, ends[0], {}});
    }
    if (children.empty()) {
        err << "error: sim could not start its processes\n";
        return 1;
    }

    std::map<std::size_t, std::string> done;
    std::size_t next = 0;
    std::vector<pollfd> open;
    for (const Child& child : children) open.push_back({child.descriptor, POLLIN, 0});
    while (std::any_of(open.begin(), open.end(), [](const pollfd& p) { return p.fd >= 0; })) {
        if (::poll(open.data(), open.size(), -1) < 0) break;
        for (std::size_t c = 0; c < open.size(); ++c) {
            if (open[c].fd < 0 || !(open[c].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(open[c].fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(open[c].fd);
                open[c].fd = -1;
                continue;
            }
            std::string& pending = children[c].pending;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                const std::size_t space = line.find(' ');
                done[std::stoul(line.substr(0, space))] = line.substr(space + 1);
            }
            for (auto found = done.find(next); found != done.end(); found = done.find(next)) {
                report(found->second);
                done.erase(found);
                ++next;
            }
        }
    }
    for (const Child& child : children) {
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) exitCode = 1;
    }
    if (next < jobs.size()) {
        err << "error: " << jobs.size() - next << " runs of the sim did not report\n";
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace sg
