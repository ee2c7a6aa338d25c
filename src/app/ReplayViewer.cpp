// SPDX-License-Identifier: MIT
// The replay viewer: pace, controls and drawing.
#include "app/ReplayViewer.h"

#include <string>

#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace sg {

namespace {

// The controls lie in a band over the grass below the field, clear of the battle's own
// counter and buttons above and its shop strip below.
constexpr float kBarY = 540.0f;
constexpr float kBarHeight = 58.0f;

}  // namespace

ReplayViewer::ReplayViewer(std::unique_ptr<replay::ReplayPlayer> player, const Clock& wall)
    : player_(std::move(player)), wall_(wall), pace_(*player_), last_(wall.Now()) {
    BuildControls();
    Refresh();
}

void ReplayViewer::BuildControls() {
    SceneObject& root = controls_.GetRoot();
    controls_.AddBand(root, "replayBand", {640.0f, kBarY}, {World::kScreenWidth, kBarHeight});
    const Vector2 small{90.0f, 44.0f};
    status_ = controls_.AddLabel(root, "replayStatus", {270.0f, kBarY}, {500.0f, 44.0f}, "", 22.0f);
    Button& pause = controls_.AddButton(root, "replayPause", {620.0f, kBarY}, {140.0f, 44.0f}, "PAUSE", [this] { pace_.TogglePause(); });
    pauseCaption_ = pause.GetObject().GetChildren().empty() ? nullptr : pause.GetObject().GetChildren().front()->Get<Text>();
    for (std::size_t i = 0; i < ReplayPace::kSpeeds.size(); ++i) {
        const int speed = ReplayPace::kSpeeds[i];
        controls_.AddButton(root, "replaySpeed" + std::to_string(speed), {760.0f + 100.0f * static_cast<float>(i), kBarY},
                            small, std::to_string(speed) + "x", [this, speed] { pace_.SetSpeed(speed); });
    }
    controls_.AddButton(root, "replayClose", {1170.0f, kBarY}, {140.0f, 44.0f}, "CLOSE", [this] { closed_ = true; });
    controls_.GetWorld().SetTap(this);
}

void ReplayViewer::OnInput(const InputEvent& input) {
    const Key* key = std::get_if<Key>(&input);
    if (!key) return;
    switch (*key) {
        case Key::Pause:
        case Key::Tap:
        case Key::Enter: pace_.TogglePause(); break;
        case Key::Digit1: pace_.SetSpeed(1); break;
        case Key::Digit2: pace_.SetSpeed(2); break;
        case Key::Digit4: pace_.SetSpeed(4); break;
        case Key::Back:
        case Key::Escape: closed_ = true; break;
        default: break;
    }
}

void ReplayViewer::Refresh() {
    if (status_) status_->text = "REPLAY  " + pace_.Describe();
    if (pauseCaption_) pauseCaption_->text = pace_.IsPaused() ? "PLAY" : "PAUSE";
}

bool ReplayViewer::Run(SdlWindow& window, SceneRenderer& renderer) {
    if (!window.PumpEvents(controls_.GetWorld(), &controls_.GetWorld())) {
        windowClosed_ = closed_ = true;
        return false;
    }
    if (window.TakeTexturesLost()) renderer.OnTexturesLost();
    static_cast<void>(window.TakeRedrawNeeded());  // drawn anew every frame in any case
    controls_.Dispatch();
    if (closed_) return false;
    const Timestamp now = wall_.Now();
    pace_.Advance(now.ticks - last_.ticks);
    last_ = now;
    Refresh();
    // A replay moves at its pace (and its clock shows): every frame is drawn and shown.
    renderer.Invalidate();
    renderer.Draw(player_->GetGame().GetWorld(), {}, &controls_.GetWorld());
    return true;
}

}  // namespace sg
