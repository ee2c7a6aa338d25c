// SPDX-License-Identifier: MIT
// WATCH on a battle's result in the window: over the result box, while the replay of
// the battle just played is at hand. It is the window's own (a ScreenOverlay button),
// never the game's, so neither the game nor its replays know of it.
#pragma once

#include <functional>

#include "platform/Ref.h"

namespace sg {

class GameSession;
class ScreenOverlay;
class SceneObject;

class WatchButton {
public:
    WatchButton(ScreenOverlay& overlay, std::function<void()> onWatch);

    // Shows it over a battle's result box when `replayReady` and nothing covers the
    // box, and hides it otherwise.
    void Update(GameSession& session, bool replayReady);
    [[nodiscard]] bool IsShown() const;

private:
    Ref<SceneObject> button_;
};

}  // namespace sg
