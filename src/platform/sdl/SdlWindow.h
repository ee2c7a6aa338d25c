// SPDX-License-Identifier: MIT
// The play window: SDL video, one renderer letterboxing the logical screen, the event
// pump, the pace of frames; and the rest of what a program asks of SDL directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>

#include "platform/Clock.h"
#include "platform/RendererChoice.h"
#include "platform/sdl/InputMap.h"
#include "platform/sdl/PadInput.h"

namespace sg {

class World;

class SdlWindow {
public:
    struct Options {
        RendererChoice renderer = RendererChoice::Automatic;
        bool vsync = true;
        std::string title{};
    };

    // Why there is no display to open a window on (no X or Wayland session), or nothing.
    [[nodiscard]] static std::optional<std::string> FindMissingDisplay();
    // Connects to the display without opening a window yet (the slow part of opening
    // one); on failure returns false and says why in `error`. Open does it when needed.
    [[nodiscard]] static bool ConnectDisplay(std::string& error);
    // Opens the window; on failure returns none and says why in `error`.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // Hands the pending events to the world as keys, pad buttons and pointer events.
    // Returns false once the window has been closed.
    // A press that begins on what takes the pointer in `overlay` (the window's own
    // controls) goes there, with its drags and its release, and never to the world.
    bool PumpEvents(World& world, World* overlay = nullptr);
    // Drops the pending events, keeping the window answering while something else
    // (a script) drives the game.
    void DiscardEvents();
    // Whether the renderer lost its textures since the last call (a device reset).
    [[nodiscard]] bool TakeTexturesLost() noexcept { return std::exchange(texturesLost_, false); }
    // Whether the window must be drawn again though nothing in it changed (shown, uncovered,
    // resized) since the last call.
    [[nodiscard]] bool TakeRedrawNeeded() noexcept { return std::exchange(redrawNeeded_, false); }
    void Present() { SDL_RenderPresent(renderer_); }
    // Sleeps until an event comes or `milliseconds` have passed: a window with nothing
    // to draw rests between frames.
    void WaitForEvents(int milliseconds) const { SDL_WaitEventTimeout(nullptr, milliseconds); }
    // Which renderer draws, and why, for the log.
    [[nodiscard]] const std::string& GetRendererNote() const noexcept { return rendererNote_; }
    // Writes what the window shows now (drawn, not yet presented) as a PNG.
    bool SavePng(const std::string& path, std::string& error);
    void SetFullScreen(bool fullScreen);

    [[nodiscard]] SDL_Renderer* GetRenderer() const noexcept { return renderer_; }
    [[nodiscard]] int GetRefreshRate() const;  // frames per second of the window's display
    // Waits out what is left of one refresh of the display since `frameStart`, so frames
    // do not run faster than it when vsync does not hold them back (a virtual display,
    // some drivers).
    void WaitForRefresh(const Clock& clock, Timestamp frameStart) const;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, std::string rendererNote)
        : window_(window), renderer_(renderer), rendererNote_(std::move(rendererNote)) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::string rendererNote_;
    PointerState pointer_;
    bool pressOnOverlay_ = false;
    PadInput pads_;
    bool texturesLost_ = false;
    bool redrawNeeded_ = true;
};

// A box that tells the player why the game cannot go on, before any window is open.
void ShowErrorBox(const std::string& title, const std::string& text);

// Ends SDL, once the window, the audio and everything else of the backend have gone.
void ShutDownSdl();

}  // namespace sg
