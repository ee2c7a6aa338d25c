// SPDX-License-Identifier: MIT
// Building, starting and restarting the game.
#include "app/GameSession.h"

#include "battle/CanvasUI.h"
#include "scene/DefaultScene.h"

namespace sg {

// Runs one game after another in the same world: Begin builds the scene and its first event frame,
// End clears both scene and process-wide values.
GameSession::GameSession(WorldServices services)
    : ownWorld_(std::make_unique<World>(std::move(services))), world_(*ownWorld_) {}

GameSession::GameSession(World& world) : world_(world) {}

GameSession::~GameSession() = default;

void GameSession::Begin() {
    if (watcher_) watcher_->OnBegin(*this);
    canvasUI_ = &BuildDefaultScene(world_);
    world_.RunEventFrame();
}

void GameSession::End() {
    // canvasUI_ is set only from Begin to End, so ending a session with no game tells the watcher
    // nothing.
    if (watcher_ && canvasUI_) watcher_->OnEnd(*this);
    world_.ClearScene();
    canvasUI_ = nullptr;
    world_.GetApplication().ClearQuit();
    AudioOutput& audio = world_.GetAudio();
    audio.SetMuted(false);
    audio.SetPaused(false);
    for (AudioCategory category : {AudioCategory::Effect, AudioCategory::Music}) audio.SetVolume(category, 1.0f);
    CanvasUI::ResetProcessState();
    quit_ = false;
}

}  // namespace sg
