// SPDX-License-Identifier: MIT
// The play loop: events in, a frame of real time, the picture out.
#include "app/PlayMode.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "app/DataFolder.h"
#include "app/GameSession.h"
#include "app/PlayAds.h"
#include "app/PlayFrame.h"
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

int SayNoDisplay(const std::string& why) {
    std::cerr << "shroomguard: cannot open a window: " << why
              << "; to see the game without a display, run: xvfb-run shroomguard --screenshot FILE.png\n";
    return 1;
}

// The window and what draws into it.
struct Screen {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
};

bool SaveScreenshot(Screen& screen, const std::string& path) {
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
        screen.renderer->Draw(world, {});
        screen.window->Present();
    };
    ScriptRunner runner(std::move(scriptOptions), std::cout, std::cerr);
    if (const int code = runner.Run(parsed.commands); code != 0) return code;
    screen.renderer->Draw(runner.GetSession().GetWorld(), {});
    return SaveScreenshot(screen, *options.screenshot) ? 0 : 1;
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

    SteadyClock clock;
    SdlAudioOutput audio;
    SdlApplication application(clock);
    GameSession session(WorldServices{clock, audio, application,
                                      options.verbose ? Log::Mode::StderrVerbose : Log::Mode::Stderr,
                                      options.seedGiven ? options.seed : SeedFromTime(), usedFiles, folder});
    World& world = session.GetWorld();
    application.SetLog(&world.GetLog());
    if (!audio.IsOpen()) world.GetLog().Info("SDL: " + audio.GetProblem() + "; the game runs silent");
    application.SetWindowMode([&screen](bool fullScreen) { screen.window->SetFullScreen(fullScreen); });
    const std::unique_ptr<AdServices> ads = MakePlayAds(world, usedFiles, folder);
    world.SetAds(ads.get());
    session.Begin();

    const int framesToCapture = options.screenshot ? options.frames : 0;
    bool captured = false, saved = false;
    PlayFrame play(*screen.window, *screen.renderer, session, clock, [&application] { return application.GetNotice(); });
    for (int frame = 1;; ++frame) {
        if (!play.Run()) break;
        if (frame == framesToCapture) {
            captured = true;
            saved = SaveScreenshot(screen, *options.screenshot);
            break;
        }
        screen.window->Present();
        if (session.HasQuit()) break;
        screen.window->WaitForRefresh(clock, play.GetStart());
    }
    // Closed or quit before the frames were played: capture what was shown last.
    if (options.screenshot && !captured) saved = SaveScreenshot(screen, *options.screenshot);

    // The scene goes before the ad services it uses (they go when `ads` does).
    world.ClearScene();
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
    std::string fontProblem;
    const std::optional<std::string> fontFile = FindFontFile(fontProblem);
    if (!fontFile) {
        // Every label and button would be blank: better not to start at all.
        std::cerr << "shroomguard: no font to draw the game's text with: " << fontProblem
                  << " (Debian's package fonts-dejavu-core has it)\n";
        return 1;
    }
    if (const std::optional<std::string> missing = SdlWindow::FindMissingDisplay()) return SayNoDisplay(*missing);

    StartComposingSounds();  // while the window opens
    Screen screen;
    std::string error;
    screen.window = SdlWindow::Open({.title = kGameName}, error);
    if (!screen.window) return SayNoDisplay(error);
    screen.renderer = std::make_unique<SceneRenderer>(screen.window->GetRenderer(), *fontFile, GetSceneFigureStyle());

    const int code = options.script ? RunScriptInWindow(options, screen) : RunLive(options, screen);
    screen.renderer.reset();
    screen.window.reset();
    ShutDownSdl();
    return code;
}

}  // namespace sg
