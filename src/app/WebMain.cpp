// SPDX-License-Identifier: MIT
// The game in a browser page: the saves read in from the browser's storage, then the
// desktop's play frame on every animation frame of the page.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <emscripten.h>
#include <emscripten/console.h>
#include <emscripten/html5.h>

#include "app/GameSession.h"
#include "app/PlayAds.h"
#include "app/PageState.h"
#include "app/PlayFrame.h"
#include "platform/Clock.h"
#include "platform/World.h"
#include "platform/ads/AdServices.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/web/BrowserApplication.h"
#include "platform/web/BrowserStorage.h"
#include "scene/DefaultScene.h"

namespace sg {
namespace {

constexpr const char* kGameName = "Shroomguard";  // the page's title
// Where the page keeps the saves: a folder of its own file system, kept in IndexedDB.
constexpr const char* kDataFolder = "/shroomguard";

// Everything the page's game is made of; it ends only when the game quits, its members
// in reverse order (the window last, as on the desktop).
struct BrowserGame {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
    SteadyClock steady;
    FrameClock clock{steady};  // what the game reads: each frame's one moment
    SdlAudioOutput audio;
    BrowserApplication application{steady};
    BrowserFileSystem files;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<AdServices> ads;
    std::unique_ptr<PlayFrame> frame;
    bool shownFirstFrame = false;
};

BrowserGame* game = nullptr;  // the page's one game, reached by the browser's callbacks

std::uint32_t SeedFromTime() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void EndGame() {
    emscripten_cancel_main_loop();
    World& world = game->session->GetWorld();
    world.ClearScene();  // the scene goes before the ad services it uses
    world.SetAds(nullptr);
    delete game;
    game = nullptr;
    // clang-format off
    EM_ASM({ if (Module.onGameEnded) Module.onGameEnded(); });
    // clang-format on
}

void RunBrowserFrame() {
    if (!game->frame->Run()) return EndGame();
    if (game->frame->Drew()) game->window->Present();
    if (!game->shownFirstFrame) {
        game->shownFirstFrame = true;
        // clang-format off
        EM_ASM({ Module.firstFrameMs = performance.now(); });  // for the page's test and benchmark
        // clang-format on
    }
    if (game->session->HasQuit()) EndGame();
}

// A hidden page gets no animation frames until it is shown again, and a frame only then
// would count the whole absence as play: the focus loss is played at once, so the pause
// holds the play clock from the moment the page went away.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (!game || !event->hidden) return EM_FALSE;
    game->session->GetWorld().QueueFocus(false);
    RunBrowserFrame();
    return EM_FALSE;
}

void ShowOnPage(const std::string& text) {
    emscripten_console_error(text.c_str());
    // clang-format off
    EM_ASM({ if (Module.setStatus) Module.setStatus(UTF8ToString($0)); }, text.c_str());
    // clang-format on
}

void StartGame(StorageOutcome storage) {
    if (storage == StorageOutcome::InUse) {
        // As on the desktop: a second game on the same saves does not start.
        ShowOnPage("Shroomguard is already open in another tab: play there, or close it and reload this page.");
        return;
    }
    // clang-format off
    EM_ASM({ Module.gameStartMs = performance.now(); });  // the saves are in: the page's benchmark
    // clang-format on
    std::string error;
    auto made = std::make_unique<BrowserGame>();
    made->window = SdlWindow::Open({.title = kGameName}, error);
    if (!made->window) {
        ShowOnPage("Shroomguard cannot draw in this page: " + error);
        return;
    }
    made->renderer = std::make_unique<SceneRenderer>(made->window->GetRenderer(), SG_FONT_FILE, GetSceneFigureStyle());
    game = made.release();

    // Without the browser's storage the game still plays, but keeps nothing.
    game->session = std::make_unique<GameSession>(
        WorldServices{game->clock, game->audio, game->application, Log::Mode::Stderr, SeedFromTime(),
                      storage == StorageOutcome::Loaded ? &game->files : nullptr, kDataFolder});
    World& world = game->session->GetWorld();
    game->application.SetLog(&world.GetLog());
    if (!game->audio.IsOpen()) world.GetLog().Info("SDL: " + game->audio.GetProblem() + "; the game runs silent");
    // No advertising reaches a page: ./web builds it with settings::kDefaultAds "off",
    // so a page runs the ad-free services unless its settings ask for the simulated ones.
    game->ads = MakePlayAds(world, world.GetFiles(), kDataFolder);
    world.SetAds(game->ads.get());
    game->session->Begin();

    game->frame = std::make_unique<PlayFrame>(*game->window, *game->renderer, *game->session, game->clock,
                                              [] { return game->application.GetNotice(); });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
    emscripten_set_main_loop(RunBrowserFrame, 0, 0);  // on the page's animation frames
}

}  // namespace
}  // namespace sg

extern "C" {

// The running game as the page may read it (JSON, valid until the next call), or null:
// the page state, the notice shown, and whether saves are still being written back.
EMSCRIPTEN_KEEPALIVE const char* sg_page_state() {
    static std::string text;
    if (!sg::game) return nullptr;
    nlohmann::ordered_json state = sg::DescribeForPage(*sg::game->session);
    state["notice"] = std::string(sg::game->application.GetNotice());
    state["saving"] = sg::IsBrowserStorageBusy();
    text = state.dump();
    return text.c_str();
}

}  // extern "C"

int main() {
    sg::LoadBrowserStorage(sg::kDataFolder, sg::StartGame);
    return 0;  // the page's runtime lives on: the game starts when the saves are in
}
