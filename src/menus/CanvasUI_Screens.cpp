// Screens, the message box and the menu buttons (smallest form for now).
#include "battle/CanvasUI.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"

namespace sg {

void CanvasUI::ClosePanels() {
    for (const Ref<SceneObject>& panel : {pnlMain, pnlLevels, pnlShops})
        if (panel) panel->SetActive(false);
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

void CanvasUI::ShowMainPanel() {
    if (pnlMain) pnlMain->SetActive(true);
}

void CanvasUI::ShowShops() {
    if (pnlShops) pnlShops->SetActive(true);
}

void CanvasUI::ShowMessage(EMessageType kind) {
    if (pnlMessage) pnlMessage->GetObject().SetActive(true);
    messageType = kind;
}

void CanvasUI::OnClickYes() {
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

void CanvasUI::OnClickNo() {
    if (pnlMessage) pnlMessage->GetObject().SetActive(false);
}

void CanvasUI::MoreGames() {}
void CanvasUI::OnClickShare() {}

}  // namespace sg
