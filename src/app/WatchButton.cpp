// SPDX-License-Identifier: MIT
// The WATCH button and when it shows.
#include "app/WatchButton.h"

#include "app/GameSession.h"
#include "app/ScreenOverlay.h"
#include "battle/CanvasUI.h"
#include "menus/GiftPanelCode.h"
#include "platform/PointerRouter.h"

namespace sg {

namespace {
// In the result box's top corner beside the stars, clear of its figures and answers.
constexpr Vector2 kCentre{960.0f, 110.0f};
constexpr Vector2 kSize{190.0f, 56.0f};

// Whether a press at the button's place would reach the box or nothing of the game's:
// an ad shown over the box (an interstitial after a battle) covers the button too.
bool ReachesBox(GameSession& session, const SceneObject& box) {
    const SceneObject* hit = session.GetWorld().GetPointerRouter().HitTest(kCentre);
    if (!hit) return true;
    for (; hit; hit = hit->GetParent())
        if (hit == &box) return true;
    return false;
}

}  // namespace

WatchButton::WatchButton(ScreenOverlay& overlay, std::function<void()> onWatch) {
    Button& button = overlay.AddButton(overlay.GetRoot(), "btWatch", kCentre, kSize, "WATCH", std::move(onWatch));
    button_ = button.GetObject();
    button_->SetActive(false);
}

void WatchButton::Update(GameSession& session, bool replayReady) {
    bool shown = false;
    if (replayReady && session.HasCanvasUI()) {
        const CanvasUI& ui = session.GetCanvasUI();
        const std::optional<EMessageType> message = ui.GetShownMessage();
        shown = (message == EMessageType::WIN || message == EMessageType::LOST) && ReachesBox(session, ui.pnlMessage->GetObject());
    }
    if (button_->IsActive() != shown) button_->SetActive(shown);
}

bool WatchButton::IsShown() const { return button_->IsActive(); }

}  // namespace sg
