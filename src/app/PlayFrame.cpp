// SPDX-License-Identifier: MIT
// The play frame: events, the world's frame of real time, the quit check, the picture
// when it changed.
#include "app/PlayFrame.h"

#include <utility>

#include "app/GameSession.h"
#include "platform/World.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace sg {

PlayFrame::PlayFrame(SdlWindow& window, SceneRenderer& renderer, GameSession& session, const Clock& clock,
                     std::function<std::string_view()> notice)
    : window_(window),
      renderer_(renderer),
      session_(session),
      clock_(clock),
      notice_(std::move(notice)),
      start_(clock.Now()),
      last_(start_) {}

bool PlayFrame::Run() {
    World& world = session_.GetWorld();
    start_ = clock_.Now();
    drew_ = false;
    if (!window_.PumpEvents(world)) return false;
    if (window_.TakeTexturesLost()) renderer_.OnTexturesLost();
    if (window_.TakeRedrawNeeded()) renderer_.Invalidate();
    world.RunFrame(start_.ticks - last_.ticks);
    last_ = start_;
    session_.NoteQuit();
    drew_ = renderer_.Draw(world, notice_());
    return true;
}

}  // namespace sg
