// SPDX-License-Identifier: MIT
// The play frame: events, the world's frame of real time, the quit check, the picture
// when it changed.
#include "app/PlayFrame.h"

#include <utility>

#include "app/GameSession.h"
#include "app/ScreenOverlay.h"
#include "platform/World.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace sg {

// Takes live play through one frame, from window events through the world's step to the picture,
// and leaves presenting to the caller. Run passes the world the time since the previous frame
// began, so drawing and waiting in between count as game time.
PlayFrame::PlayFrame(SdlWindow& window, SceneRenderer& renderer, GameSession& session, FrameClock& clock,
                     std::function<std::string_view()> notice)
    : window_(window),
      renderer_(renderer),
      session_(session),
      clock_(clock),
      notice_(std::move(notice)),
      start_(clock.Now()),
      last_(start_) {}

void PlayFrame::SetOverlay(ScreenOverlay* overlay, std::function<void()> update) {
    overlay_ = overlay;
    updateOverlay_ = std::move(update);
}

bool PlayFrame::Run() {
    World& world = session_.GetWorld();
    World* overlay = overlay_ ? &overlay_->GetWorld() : nullptr;
    start_ = clock_.Sample();
    // Cleared before the early return, so Drew is false when the window has closed.
    drew_ = false;
    if (!window_.PumpEvents(world, overlay)) return false;
    if (window_.TakeTexturesLost()) renderer_.OnTexturesLost();
    if (window_.TakeRedrawNeeded()) renderer_.Invalidate();
    world.RunFrame(start_.ticks - last_.ticks);
    last_ = start_;
    session_.NoteQuit();
    // The overlay follows the game's frame and comes before Draw, so its controls reflect the
    // state just reached.
    if (overlay_) {
        if (updateOverlay_) updateOverlay_();
        overlay_->Dispatch();
    }
    drew_ = renderer_.Draw(world, notice_(), overlay);
    return true;
}

}  // namespace sg
