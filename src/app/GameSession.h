// SPDX-License-Identifier: MIT
// One running game: the world with its backends and the default scene in it.
//
// Play, scripts and tests all go through a session, so they run the same game code;
// only the backends handed in differ. Play builds the session's own world from its
// services; headless runs hand in the world of their harness.
#pragma once

#include <memory>

#include "platform/World.h"

namespace sg {

class CanvasUI;
class GameSession;

// Told as each game of a session begins and ends: a replay's recorder.
class SessionWatcher {
public:
    virtual ~SessionWatcher() = default;
    virtual void OnBegin(GameSession& session) = 0;  // its scene is about to be built
    virtual void OnEnd(GameSession& session) = 0;    // its scene is still there
};

class GameSession {
public:
    explicit GameSession(WorldServices services);
    explicit GameSession(World& world);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession();

    // Builds the scene and runs its start-up pass (the pending Starts).
    void Begin();
    // Ends the game as if the process ended: the scene goes, the controller's
    // process-wide values are back to their process-start values, time scale 1, no
    // quit. Clocks, step count and random sequence go on. Begin() starts the next game
    // (new advertising services, if any, are handed to the world in between).
    void End();
    void Restart() {
        End();
        Begin();
    }

    // From the next Begin on; the watcher outlives the games it is told of.
    void SetWatcher(SessionWatcher* watcher) noexcept { watcher_ = watcher; }

    [[nodiscard]] World& GetWorld() noexcept { return world_; }
    [[nodiscard]] const World& GetWorld() const noexcept { return world_; }
    [[nodiscard]] CanvasUI& GetCanvasUI() const noexcept { return *canvasUI_; }
    [[nodiscard]] bool HasCanvasUI() const noexcept { return canvasUI_ != nullptr; }
    [[nodiscard]] bool HasQuit() const noexcept { return quit_; }
    // Play and scripts stop running frames once the game has asked to quit.
    void NoteQuit() noexcept { quit_ = quit_ || world_.GetApplication().IsQuitRequested(); }

private:
    std::unique_ptr<World> ownWorld_;  // none when the world is handed in
    World& world_;
    CanvasUI* canvasUI_ = nullptr;
    SessionWatcher* watcher_ = nullptr;
    bool quit_ = false;
};

}  // namespace sg
