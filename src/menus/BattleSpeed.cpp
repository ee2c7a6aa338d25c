// SPDX-License-Identifier: MIT
// Double speed and its button.
#include "menus/BattleSpeed.h"

#include "battle/CanvasUI.h"
#include "menus/PauseMenu.h"
#include "platform/World.h"

namespace sg {

void BattleSpeed::Start() {
    if (!btSpeed) return;
    // The handler holds a handle and checks it, so a click that outlives this component does
    // nothing.
    btSpeed->onClick.Subscribe([self = Ref<BattleSpeed>(this)] {
        if (self) self->Toggle();
    });
}

void BattleSpeed::FrameStep() {
    if (imgSpeedOn) imgSpeedOn->GetObject().SetActive(GetSpeed() == kDouble);
}

// A missing canvas refuses the change, while a missing pause menu counts as not paused.
bool BattleSpeed::CanChange() const {
    if (!canvasUI || canvasUI->warType == EWarType::Pause || canvasUI->isWin || canvasUI->isLost) return false;
    return !pauseMenu || !pauseMenu->IsPaused();
}

// Clock rate and time scale must change together; a rate of 2 goes to 1, any other to 2.
void BattleSpeed::Toggle() {
    if (!CanChange()) return;
    World& world = GetWorld();
    const int speed = GetSpeed() == kDouble ? 1 : kDouble;
    world.GetPlayClock().SetRate(speed);
    world.GetTime().SetScale(static_cast<float>(speed));
}

int BattleSpeed::GetSpeed() const { return GetWorld().GetPlayClock().GetRate(); }

}  // namespace sg
