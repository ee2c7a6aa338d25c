// SPDX-License-Identifier: MIT
// The pause: its button, its overlay and the exit question asked from it.
#include "menus/PauseMenu.h"

#include <functional>

#include "battle/CanvasUI.h"
#include "platform/World.h"

namespace sg {

void PauseMenu::Start() {
    const Ref<PauseMenu> self(*this);
    auto onClick = [](const Ref<Button>& button, std::function<void()> handler) {
        if (button) button->onClick.Subscribe(std::move(handler));
    };
    onClick(btPause, [self] { if (self) self->Pause(); });
    onClick(btResume, [self] { if (self) self->Resume(); });
    onClick(btPauseExit, [self] { if (self) self->AskExit(); });
    if (!canvasUI) return;
    // Subscribed after the controller's own answers, so the box is closed and a "YES"
    // has stopped the battle by the time these run.
    for (const Ref<Button>& answer : {canvasUI->btYesMessage, canvasUI->btNoMessage, canvasUI->btYesOnlyMessage})
        onClick(answer, [self] { if (self) self->FollowMessageBox(); });
}

void PauseMenu::FrameStep() {
    if (paused_) FollowMessageBox();
}

bool PauseMenu::CanPause() const {
    return canvasUI && canvasUI->warType != EWarType::Pause && !canvasUI->isWin && !canvasUI->isLost;
}

void PauseMenu::Pause() {
    if (paused_ || !CanPause()) return;
    paused_ = true;
    GetWorld().GetTime().SetScale(0.0f);
    FollowMessageBox();
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    GetWorld().GetTime().SetScale(1.0f);
    if (pnlPause) pnlPause->SetActive(false);
}

void PauseMenu::TogglePause() {
    if (paused_)
        Resume();
    else
        Pause();
}

void PauseMenu::AskExit() {
    if (!paused_ || !canvasUI) return;
    canvasUI->ShowMessage(EMessageType::DOYOUEXIT);
    FollowMessageBox();
}

void PauseMenu::FollowMessageBox() {
    if (!paused_) return;
    // Left through the exit question (or a battle started anew): the menus run on time
    // as after any other way out of a battle.
    if (!canvasUI || canvasUI->warType == EWarType::Pause || GetWorld().GetTime().GetScale() != 0.0f) {
        Resume();
        return;
    }
    if (pnlPause) pnlPause->SetActive(!IsMessageShown());
}

bool PauseMenu::IsMessageShown() const {
    return canvasUI && canvasUI->IsMessageShown();
}

const PauseMenu* PauseMenu::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<PauseMenu>() : nullptr;
}

}  // namespace sg
