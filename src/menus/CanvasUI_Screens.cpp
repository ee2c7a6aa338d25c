// SPDX-License-Identifier: MIT
// Screens, the message box with its answers, sharing and the store links.
#include "BuildSettings.h"
#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "menus/GiftPanelCode.h"
#include "menus/MessageLayout.h"
#include "menus/MusicManager.h"
#include "platform/World.h"

namespace sg {

namespace {

// The helpers here accept an unwired reference and then do nothing, so the screens work in a scene
// that leaves some of these objects out.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void SetCaption(const Ref<Button>& button, std::string_view caption) {
    if (!button) return;
    if (Text* text = button->GetCaption()) text->text = caption;
}

}  // namespace

// Hides the box but keeps messageType, which is why the queries below test whether the box is
// active before they trust the kind. Nothing is opened in exchange: the caller shows the next
// panel afterwards.
void CanvasUI::ClosePanels() {
    SetShown(pnlMain, false);
    SetShown(pnlLevels, false);
    SetShown(pnlShops, false);
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

// Other panels stay as they are, so a caller that wants this one alone calls ClosePanels first.
void CanvasUI::ShowMainPanel() {
    SetShown(pnlMain, true);
    if (musicManager) musicManager->PlayMain();
}

void CanvasUI::ShowShops() {
    SetShown(pnlShops, true);
    if (musicManager) musicManager->PlayShop();
}

void CanvasUI::ShowMessage(EMessageType kind) {
    if (pnlMessage) {
        // Made transparent before it is switched on, so the box does not appear at the alpha it
        // had before.
        pnlMessage->SetAlpha(0.0f);
        pnlMessage->GetObject().SetActive(true);
    }
    // Stored even when there is no box, because OnClickYes picks its action from this value.
    messageType = kind;

    const MessageLayout layout = MessageLayoutOf(kind);
    const bool isQuestion = layout.IsQuestion();
    if (isQuestion) {
        SetCaption(btYesMessage, layout.yes);
        SetCaption(btNoMessage, layout.no);
    } else {
        SetCaption(btYesOnlyMessage, layout.ok);
    }
    if (lblMessage) lblMessage->text = layout.text;
    // The pair and the single button exclude each other, so a question shows YES and NO and any
    // other message shows only its one answer.
    SetShown(btYesMessage, isQuestion);
    SetShown(btNoMessage, isQuestion);
    SetShown(btYesOnlyMessage, !isQuestion);
}

bool CanvasUI::IsMessageShown() const { return pnlMessage && pnlMessage->GetObject().IsActive(); }

std::optional<EMessageType> CanvasUI::GetShownMessage() const {
    // The kind outlives its box, so without this test a closed message would still be reported.
    if (!IsMessageShown()) return std::nullopt;
    return messageType;
}

bool CanvasUI::IsResultShown() const {
    return IsMessageShown() && (messageType == EMessageType::WIN || messageType == EMessageType::LOST);
}

// Serves the YES button's kinds and the single answer alike: the box closes first, then the last
// kind shown decides what follows. A kind without a case merely closes.
void CanvasUI::OnClickYes() {
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
    switch (messageType) {
        case EMessageType::DOYOUEXIT:
        case EMessageType::LOST:
            StopBattle();
            break;
        case EMessageType::RATEUS:
            GetWorld().GetApplication().OpenAddress(settings::kStoreUrl);
            break;
        case EMessageType::WIN:
            StopBattle();
            // ClosePanels hides pnlLevels too, so the level map has to be shown after it.
            ClosePanels();
            SetShown(pnlLevels, true);
            break;
        case EMessageType::CANNONGUN:
            if (cannon) cannon->HideButton();
            if (adsScript) adsScript->ShowVideo();
            // The coming reward fires that cannon instead of paying mushrooms.
            isVideoForGold = false;
            break;
    }
}

// Refusing has no effect beyond closing, whatever the kind; the battle or screen underneath stays
// as it was.
void CanvasUI::OnClickNo() {
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

void CanvasUI::MoreGames() { GetWorld().GetApplication().OpenAddress(settings::kMoreGamesUrl); }

void CanvasUI::OnClickShare() { GetWorld().GetApplication().Share(settings::kStoreUrl); }

}  // namespace sg
