// SPDX-License-Identifier: MIT
// Screens, the message box with its answers, sharing and the store links.
#include "BuildSettings.h"
#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"
#include "platform/World.h"

namespace sg {

namespace {

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void SetCaption(const Ref<Button>& button, const char* caption) {
    if (!button) return;
    if (Text* text = button->GetCaption()) text->text = caption;
}

struct MessageLayout {
    const char* text;
    const char* yes;  // a question's answers; none for a report, which has only "OK"
    const char* no;
};

MessageLayout LayoutOf(EMessageType kind) {
    switch (kind) {
        case EMessageType::DOYOUEXIT: return {"DO YOU WANT EXIT?", "YES", "NO"};
        case EMessageType::LOST: return {"LOST", nullptr, nullptr};
        case EMessageType::RATEUS: return {"RATE US!", "RATE", "LATER"};
        case EMessageType::WIN: return {"WIN", nullptr, nullptr};
        case EMessageType::CANNONGUN: return {"WANT TO WATCH THE VIDEO TO FIRE THE BALL?", "YES", "NO"};
    }
    return {"", nullptr, nullptr};
}

}  // namespace

void CanvasUI::ClosePanels() {
    SetShown(pnlMain, false);
    SetShown(pnlLevels, false);
    SetShown(pnlShops, false);
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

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
        pnlMessage->SetAlpha(0.0f);
        pnlMessage->GetObject().SetActive(true);
    }
    messageType = kind;

    const MessageLayout layout = LayoutOf(kind);
    const bool isQuestion = layout.yes != nullptr;
    if (isQuestion) {
        SetCaption(btYesMessage, layout.yes);
        SetCaption(btNoMessage, layout.no);
    } else {
        SetCaption(btYesOnlyMessage, "OK");
    }
    if (lblMessage) lblMessage->text = layout.text;
    SetShown(btYesMessage, isQuestion);
    SetShown(btNoMessage, isQuestion);
    SetShown(btYesOnlyMessage, !isQuestion);
}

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

void CanvasUI::OnClickNo() {
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

void CanvasUI::MoreGames() { GetWorld().GetApplication().OpenAddress(settings::kMoreGamesUrl); }

void CanvasUI::OnClickShare() { GetWorld().GetApplication().Share(settings::kStoreUrl); }

}  // namespace sg
