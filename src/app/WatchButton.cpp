// SPDX-License-Identifier: MIT
// The WATCH button and when it shows.
#include "app/WatchButton.h"

#include "app/GameSession.h"
#include "app/ScreenOverlay.h"
#include "battle/CanvasUI.h"

namespace sg {

namespace {
// Under the result box's answer, clear of it.
constexpr Vector2 kCentre{640.0f, 590.0f};
constexpr Vector2 kSize{230.0f, 64.0f};
}  // namespace

WatchButton::WatchButton(ScreenOverlay& overlay, std::function<void()> onWatch) {
    Button& button = overlay.AddButton(overlay.GetRoot(), "btWatch", kCentre, kSize, "WATCH", std::move(onWatch));
    button_ = button.GetObject();
    button_->SetActive(false);
}

void WatchButton::Update(const GameSession& session, bool replayReady) {
    bool shown = false;
    if (replayReady && session.HasCanvasUI()) {
        const std::optional<EMessageType> message = session.GetCanvasUI().GetShownMessage();
        shown = message == EMessageType::WIN || message == EMessageType::LOST;
    }
    if (button_->IsActive() != shown) button_->SetActive(shown);
}

bool WatchButton::IsShown() const { return button_->IsActive(); }

}  // namespace sg
