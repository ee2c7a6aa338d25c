// SPDX-License-Identifier: MIT
// What each key does, in the frame in which it goes down.
#include "menus/KeyboardControls.h"

#include "battle/ButtonS.h"
#include "menus/BattleSpeed.h"
#include "battle/CanvasUI.h"
#include "menus/PauseMenu.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"

namespace sg {

void KeyboardControls::Start() {
    const Ref<KeyboardControls> self(*this);
    GetWorld().GetInput().onKeyDown.Subscribe([self](Key key) {
        if (self) self->OnKeyDown(key);
    });
}

void KeyboardControls::OnKeyDown(Key key) {
    switch (key) {
        case Key::Digit1:
        case Key::Digit2:
        case Key::Digit3:
        case Key::Digit4:
        case Key::Digit5:
        case Key::Digit6:
        case Key::Digit7:
        case Key::Digit8: ChooseShopSlot(static_cast<int>(key) - static_cast<int>(Key::Digit1)); return;
        case Key::Pause:
            if (pauseMenu) pauseMenu->TogglePause();
            return;
        case Key::Mute: ToggleMute(); return;
        case Key::Enter: AnswerMessage(); return;
        case Key::Escape: Escape(); return;
        case Key::DoubleSpeed:
            if (battleSpeed) battleSpeed->Toggle();
            return;
        case Key::Back:
        case Key::FullScreen: return;
    }
}

void KeyboardControls::ChooseShopSlot(int index) {
    if (!canvasUI || index >= static_cast<int>(canvasUI->buttons.size())) return;
    const Ref<ButtonS>& slot = canvasUI->buttons[static_cast<std::size_t>(index)];
    if (slot) Press(slot->bt);
}

void KeyboardControls::AnswerMessage() {
    if (!canvasUI || !canvasUI->IsMessageShown()) return;
    const Ref<Button>& yes = canvasUI->btYesMessage;
    Press(yes && yes->GetObject().IsActive() ? yes : canvasUI->btYesOnlyMessage);
}

void KeyboardControls::Escape() {
    if (pauseMenu && pauseMenu->TakeEscape()) return;
    World& world = GetWorld();
    world.GetInput().PressBack(world.GetTime().GetScale() > 0.0f);
}

void KeyboardControls::ToggleMute() {
    AudioOutput& audio = GetWorld().GetAudio();
    audio.SetMuted(!audio.IsMuted());
}

void KeyboardControls::Press(const Ref<Button>& button) {
    if (!button || !button->GetObject().IsActiveInTree()) return;
    const Vector3 centre = button->GetTransform().GetPosition();
    if (GetWorld().GetPointerRouter().HitTest({centre.x, centre.y}) != &button->GetObject()) return;
    button->onClick.Raise();
}

}  // namespace sg
