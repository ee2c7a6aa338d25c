// SPDX-License-Identifier: MIT
// The cannon's video question.
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"

namespace sg {

void CanvasUI::OnClickCannonGunVideo(Cannon& clicked) {
    cannon = clicked;
    ShowMessage(EMessageType::CANNONGUN);
}

}  // namespace sg
