// SPDX-License-Identifier: MIT
// A world of the window's own, drawn over the game's: the few buttons and labels that
// are not the game's (WATCH on a battle's result, a replay's controls). It takes the
// pointer only where a shown element of its own is, and a press there never reaches
// the game, so it is no input of the game's and no replay holds it.
#pragma once

#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"

namespace sg {

class ScreenOverlay {
public:
    ScreenOverlay();
    ~ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;

    [[nodiscard]] World& GetWorld() noexcept { return world_; }
    [[nodiscard]] SceneObject& GetRoot() noexcept { return *root_; }

    // A button of the overlay's palette; `onClick` runs in Dispatch.
    Button& AddButton(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string caption,
                      std::function<void()> onClick);
    Text& AddLabel(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string text, float points);
    // A dark band behind controls; it takes no pointer.
    Image& AddBand(SceneObject& parent, std::string name, Vector2 centre, Vector2 size);

    // Hands what was queued to it (the pointer, keys) to its buttons and key handlers,
    // in a frame of no length.
    void Dispatch() { world_.RunEventFrame(); }

private:
    VirtualClock clock_;
    RecordingAudioOutput audio_;
    RecordingApplication application_;
    World world_;
    Ref<SceneObject> root_;
};

}  // namespace sg
