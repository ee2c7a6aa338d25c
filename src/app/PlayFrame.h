// SPDX-License-Identifier: MIT
// One frame of live play, the same in the desktop's loop and in the browser's: the
// window's events in, a frame of real time, the picture drawn when anything on it
// changed (a window with nothing new to show need not present, and may rest).
#pragma once

#include <functional>
#include <string_view>

#include "platform/Clock.h"

namespace sg {

class GameSession;
class SceneRenderer;
class ScreenOverlay;
class SdlWindow;

class PlayFrame {
public:
    // `notice` gives the text to draw over everything (may be empty).
    // `clock` is the world's: it is read once as each frame begins.
    PlayFrame(SdlWindow& window, SceneRenderer& renderer, GameSession& session, FrameClock& clock,
              std::function<std::string_view()> notice);

    // The window's own controls over the game: presses on them go to them, `update`
    // runs after each of the game's frames, and they are drawn over it.
    void SetOverlay(ScreenOverlay* overlay, std::function<void()> update);

    // Runs one frame and draws it if anything on screen changed, without presenting
    // it; false, with nothing run, once the window has been closed.
    bool Run();
    // Whether the last frame drew a new picture, to be presented.
    [[nodiscard]] bool Drew() const noexcept { return drew_; }
    // When the last frame began, for pacing.
    [[nodiscard]] Timestamp GetStart() const noexcept { return start_; }

private:
    SdlWindow& window_;
    SceneRenderer& renderer_;
    GameSession& session_;
    FrameClock& clock_;
    std::function<std::string_view()> notice_;
    ScreenOverlay* overlay_ = nullptr;
    std::function<void()> updateOverlay_;
    Timestamp start_;
    Timestamp last_;
    bool drew_ = false;
};

}  // namespace sg
