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
class SdlWindow;

class PlayFrame {
public:
    // `notice` gives the text to draw over everything (may be empty).
    PlayFrame(SdlWindow& window, SceneRenderer& renderer, GameSession& session, const Clock& clock,
              std::function<std::string_view()> notice);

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
    const Clock& clock_;
    std::function<std::string_view()> notice_;
    Timestamp start_;
    Timestamp last_;
    bool drew_ = false;
};

}  // namespace sg
