// SPDX-License-Identifier: MIT
// Watching a battle's replay in the window: the replay's own headless game, moved on at
// the recorded pace times the speed chosen (1x, 2x or 4x) or paused, drawn under the
// viewer's controls. The player's pointer and keys go to those controls alone; the
// replay's game hears only what was recorded.
#pragma once

#include <cstdint>
#include <memory>

#include "app/ReplayPace.h"
#include "app/ScreenOverlay.h"
#include "platform/Clock.h"
#include "platform/WorldTap.h"
#include "replay/ReplayPlayer.h"

namespace sg {

class SceneRenderer;
class SdlWindow;

class ReplayViewer final : private WorldTap {
public:
    // `wall` paces the replay: the window's real clock.
    ReplayViewer(std::unique_ptr<replay::ReplayPlayer> player, const Clock& wall);

    // One frame of the window: its events to the controls, the replay moved on by the
    // real time since the last frame, then drawn (not presented). False once the viewer
    // has been closed, by its button, the back key, or the window itself.
    bool Run(SdlWindow& window, SceneRenderer& renderer);
    [[nodiscard]] bool IsWindowClosed() const noexcept { return windowClosed_; }

private:
    void BuildControls();
    void Refresh();
    // The controls' keys, as the window queues them (the back key among them).
    void OnInput(const InputEvent& input) override;
    void OnFrameBegin(std::int64_t) override {}
    void OnEventFrameBegin() override {}
    void OnEventDone() override {}
    void OnFrameEnd() override {}

    std::unique_ptr<replay::ReplayPlayer> player_;
    const Clock& wall_;
    ReplayPace pace_;
    ScreenOverlay controls_;
    Timestamp last_;
    bool closed_ = false;
    bool windowClosed_ = false;
    Ref<Text> status_;
    Ref<Text> pauseCaption_;
};

}  // namespace sg
