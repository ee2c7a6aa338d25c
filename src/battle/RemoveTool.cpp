// SPDX-License-Identifier: MIT
// Choosing the REMOVE tool, and a defender taken off the field.
#include "battle/RemoveTool.h"

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "units/Warrior.h"

namespace sg {

void RemoveTool::Start() {
    const Ref<RemoveTool> self(*this);
    if (bt) bt->onClick.Subscribe([self] {
            if (self) self->Choose();
        });
}

void RemoveTool::Choose() {
    if (canvasUI) canvasUI->ClearBtCheck();
    chosen_ = true;
    if (imgChk) imgChk->GetObject().SetActive(true);
}

void RemoveTool::Drop() {
    chosen_ = false;
    if (imgChk) imgChk->GetObject().SetActive(false);
}

void RemoveTool::RemoveFrom(CubeS& cell) {
    if (cell.IsFree()) return;
    Warrior& warrior = *cell.Warrior_;
    if (warrior.IsBurning()) {
        if (canvasUI) canvasUI->PlayIncorrect();
        return;
    }
    // As at a death: energy 0 frees the cell, and the list forgets it before the
    // object goes, so no query finds it from now on.
    warrior.energy = 0.0f;
    if (canvasUI) canvasUI->RemoveWarrior(warrior);
    warrior.Destroy();
}

}  // namespace sg
