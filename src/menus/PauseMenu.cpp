// SPDX-License-Identifier: MIT
// The pause: its button, its overlay and the exit question asked from it.
#include "menus/PauseMenu.h"

#include <functional>

#include "battle/CanvasUI.h"
#include "menus/GiftPanelCode.h"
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
    GetWorld().GetInput().onFocusChange.Subscribe([self](bool hasFocus) {
        if (self) self->OnFocusChange(hasFocus);
    });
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
    World& world = GetWorld();
    world.GetTime().SetScale(0.0f);
    world.GetPlayClock().SetRate(1);  // a pause ends double speed
    world.GetPlayClock().Hold();
    world.GetAudio().SetPaused(true);
    FollowMessageBox();
}

void PauseMenu::Resume() {
    if (!paused_) return;
    paused_ = false;
    World& world = GetWorld();
    world.GetAudio().SetPaused(false);
    world.GetPlayClock().Release();
    world.GetTime().SetScale(1.0f);
    if (pnlPause) pnlPause->SetActive(false);
}

void PauseMenu::OnFocusChange(bool hasFocus) {
    if (!hasFocus) Pause();
}

bool PauseMenu::TakeEscape() {
    if (paused_) {
        if (IsMessageShown()) {
            canvasUI->pnlMessage->GetObject().SetActive(false);
            FollowMessageBox();
        } else {
            Resume();
        }
        return true;
    }
    if (!CanPause() || IsMessageShown()) return false;
    Pause();
    return true;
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
