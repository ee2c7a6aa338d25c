// SPDX-License-Identifier: MIT
// The play loop: events in, a frame of real time, the picture out when it changed; a
// window with nothing new to show rests until an event comes or the next look is due.
#include "app/PlayMode.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/DataFolder.h"
#include "app/GameSession.h"
#include "app/PlayAds.h"
#include "app/PlayFrame.h"
#include "app/PlayRecorder.h"
#include "app/ReplayTool.h"
#include "app/ReplayViewer.h"
#include "app/ScreenOverlay.h"
#include "app/WatchButton.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/World.h"
#include "platform/ads/AdServices.h"
#include "platform/sdl/FontFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/DefaultScene.h"
#include "scene/SceneAudio.h"

namespace sg {
namespace {

constexpr const char* kGameName = "Shroomguard";  // the window's title
// With nothing on screen changing, the game still looks at its timers this often.
constexpr int kRestMilliseconds = 50;

int SayNoDisplay(const std::string& why) {
    std::cerr << "shroomguard: cannot open a window: " << why
              << "; to see the game without a display, run: xvfb-run shroomguard --screenshot FILE.png\n";
    return 1;
}

struct FontLookup {
    std::optional<std::string> file;
    std::string problem;
};

// The window and what draws into it.
struct Screen {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
};

// Writes what the window shows. A frame that changed nothing was not drawn, so the
// picture is drawn anew for the capture.
bool SaveScreenshot(Screen& screen, const World& world, std::string_view notice, const std::string& path) {
    screen.renderer->Invalidate();
    screen.renderer->Draw(world, notice);
    std::string error;
    if (screen.window->SavePng(path, error)) return true;
    std::cerr << "shroomguard: " << error << "\n";
    return false;
}

std::uint32_t SeedFromTime() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A scenario script in the window: the scripted services and the virtual clock of
// script mode, drawn after every frame; then `frames` more frames and the capture.
int RunScriptInWindow(const PlayOptions& options, Screen& screen) {
    ScriptParseResult parsed = ParseScriptFile(*options.script);
    if (parsed.error) {
        std::cerr << "error: " << *parsed.error << "\n";
        return 2;
    }
    const int lastLine = parsed.commands.empty() ? 0 : parsed.commands.back().line;
    parsed.commands.push_back(
        ScriptCommand{lastLine + 1, "wait", {std::to_string(options.frames / 60.0)}, std::to_string(options.frames / 60.0)});

    FileSystem& files = SystemFileSystem();
    std::string problem;
    const FolderLock lock = OpenDataFolder(files, *options.dataDir, std::cerr, problem);
    if (!lock.IsHeld()) {
        std::cerr << "error: " << problem << "\n";
        return lock.GetOutcome() == FolderLock::Outcome::InUse ? 1 : 2;
    }
    ScriptOptions scriptOptions;
    scriptOptions.dataFolder = *options.dataDir;
    scriptOptions.seed = options.seed;
    scriptOptions.files = &files;
    scriptOptions.afterFrame = [&screen](World& world) {
        screen.window->DiscardEvents();  // the script alone drives the game
        if (screen.renderer->Draw(world, {})) screen.window->Present();
    };
    ScriptRunner runner(std::move(scriptOptions), std::cout, std::cerr);
    if (const int code = runner.Run(parsed.commands); code != 0) return code;
    return SaveScreenshot(screen, runner.GetSession().GetWorld(), {}, *options.screenshot) ? 0 : 1;
}

std::unique_ptr<ReplayViewer> OpenViewer(const replay::ReplayFile& replay, const Clock& wall, Log& log) {
    auto player = replay::ReplayPlayer::Open(replay);
    if (!player) {
        log.Warning("REPLAY: the battle cannot be watched (" + player.Error() + ")");
        return nullptr;
    }
    return std::make_unique<ReplayViewer>(std::move(player).Value(), wall);
}

// `--replay FILE`: the replay alone in the window, until its viewer is closed.
int RunWatch(std::unique_ptr<replay::ReplayPlayer> player, Screen& screen) {
    SteadyClock steady;
    ReplayViewer viewer(std::move(player), steady);
    for (;;) {
        const Timestamp frameStart = steady.Now();
        if (!viewer.Run(*screen.window, *screen.renderer)) return 0;
        screen.window->Present();
        screen.window->WaitForRefresh(steady, frameStart);
    }
}

int RunLive(const PlayOptions& options, Screen& screen) {
    std::string problem;
    const std::string folder = PlayDataFolder(options.dataDir, problem).value_or("");
    FileSystem& files = SystemFileSystem();
    FileSystem* usedFiles = &files;
    FolderLock lock;
    if (folder.empty()) {
        std::cerr << "shroomguard: no data folder for the saves (" << problem
                  << "); progress is not kept: pass --data-dir DIR\n";
        usedFiles = nullptr;
    } else {
        problem.clear();
        lock = OpenDataFolder(files, folder, std::cerr, problem);
        if (lock.GetOutcome() == FolderLock::Outcome::InUse) {
            // Two games on one folder would overwrite each other's progress.
            std::cerr << "shroomguard: " << problem << "\n";
            // A player sees a box; a capture (no one at the screen) only the line.
            if (!options.screenshot)
                ShowErrorBox(kGameName, "The game cannot start: " + problem + ".");
            return 1;
        }
        if (!lock.IsHeld()) {
            std::cerr << "shroomguard: " << problem << "; progress is not kept\n";
            usedFiles = nullptr;
        }
    }

    SteadyClock steady;
    FrameClock clock(steady);  // what the game reads: each frame's one moment
    SdlAudioOutput audio;
    SdlApplication application(steady);
    GameSession session(WorldServices{clock, audio, application,
                                      options.verbose ? Log::Mode::StderrVerbose : Log::Mode::Stderr,
                                      options.seedGiven ? options.seed : SeedFromTime(), usedFiles, folder});
    World& world = session.GetWorld();
    application.SetLog(&world.GetLog());
    world.GetLog().Info(screen.window->GetRendererNote());
    if (!audio.IsOpen()) world.GetLog().Info("SDL: " + audio.GetProblem() + "; the game runs silent");
    application.SetWindowMode([&screen](bool fullScreen) { screen.window->SetFullScreen(fullScreen); });
    const std::unique_ptr<AdServices> ads = MakePlayAds(world, usedFiles, folder);
    world.SetAds(ads.get());
    PlayRecorder recorder(session, usedFiles, folder);
    session.Begin();

    const int framesToCapture = options.screenshot ? options.frames : 0;
    bool captured = false, saved = false;
    PlayFrame play(*screen.window, *screen.renderer, session, clock, [&application] { return application.GetNotice(); });
    // WATCH on a result box plays the battle just played; the game waits meanwhile.
    ScreenOverlay overlay;
    std::unique_ptr<ReplayViewer> viewer;
    bool watchAsked = false;
    WatchButton watch(overlay, [&watchAsked] { watchAsked = true; });
    play.SetOverlay(&overlay, [&] { watch.Update(session, recorder.GetLastBattle().has_value()); });
    for (int frame = 1;; ++frame) {
        if (viewer) {
            const Timestamp frameStart = steady.Now();
            if (viewer->Run(*screen.window, *screen.renderer)) {
                screen.window->Present();
                screen.window->WaitForRefresh(steady, frameStart);
                continue;
            }
            if (viewer->IsWindowClosed()) break;
            viewer.reset();
            screen.renderer->Invalidate();  // the game's own picture again
        }
        if (!play.Run()) break;
        if (frame == framesToCapture) {
            captured = true;
            saved = SaveScreenshot(screen, world, application.GetNotice(), *options.screenshot);
            break;
        }
        if (std::exchange(watchAsked, false)) viewer = OpenViewer(*recorder.GetLastBattle(), steady, world.GetLog());
        if (play.Drew()) screen.window->Present();
        if (session.HasQuit()) break;
        if (play.Drew())
            screen.window->WaitForRefresh(clock, play.GetStart());
        else
            screen.window->WaitForEvents(kRestMilliseconds);
    }
    // Closed or quit before the frames were played: capture what was shown last.
    if (options.screenshot && !captured) saved = SaveScreenshot(screen, world, application.GetNotice(), *options.screenshot);

    // The scene goes before the ad services it uses (they go when `ads` does); a battle
    // under way is kept as it stood.
    session.End();
    recorder.Finish();
    world.SetAds(nullptr);
    return options.screenshot && !saved ? 1 : 0;
}

}  // namespace

int RunPlay(const PlayOptions& options) {
    if (options.script && !options.dataDir) {
        std::cerr << "shroomguard: --script needs --data-dir DIR (or SHROOMGUARD_DATA_DIR), so a player's saves "
                     "are never touched\n";
        return 2;
    }
    // A replay that cannot be watched is said before any window opens.
    std::unique_ptr<replay::ReplayPlayer> watched;
    if (options.replay) {
        Expected<replay::ReplayFile> read = ReadReplayFile(*options.replay);
        auto player = read ? replay::ReplayPlayer::Open(std::move(read).Value())
                           : Expected<std::unique_ptr<replay::ReplayPlayer>>(Failure{read.Error()});
        if (!player) {
            std::cerr << "error: " << player.Error() << "\n";
            return 2;
        }
        watched = std::move(player).Value();
    }
    // Fontconfig reads its configuration while SDL connects to the display: either would
    // otherwise stand before the first frame on its own.
    std::future<FontLookup> font = std::async(std::launch::async, [] {
        FontLookup lookup;
        lookup.file = FindFontFile(lookup.problem);
        return lookup;
    });
    const std::optional<std::string> missing = SdlWindow::FindMissingDisplay();
    std::string error;
    const bool connected = !missing && SdlWindow::ConnectDisplay(error);
    const FontLookup fontFile = font.get();
    if (!fontFile.file) {
        // Every label and button would be blank: better not to open a window at all.
        ShutDownSdl();
        std::cerr << "shroomguard: no font to draw the game's text with: " << fontFile.problem
                  << " (Debian's package fonts-dejavu-core has it)\n";
        return 1;
    }
    if (missing) return SayNoDisplay(*missing);
    if (!connected) return SayNoDisplay(error);

    StartComposingSounds();  // while the window opens
    Screen screen;
    screen.window = SdlWindow::Open({.renderer = options.renderer, .title = kGameName}, error);
    if (!screen.window) return SayNoDisplay(error);
    screen.renderer = std::make_unique<SceneRenderer>(screen.window->GetRenderer(), *fontFile.file, GetSceneFigureStyle());

    const int code = watched         ? RunWatch(std::move(watched), screen)
                     : options.script ? RunScriptInWindow(options, screen)
                                      : RunLive(options, screen);
    screen.renderer.reset();
    screen.window.reset();
    ShutDownSdl();
    return code;
}

}  // namespace sg
