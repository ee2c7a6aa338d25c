// SPDX-License-Identifier: MIT
// What each key does, in the frame in which it goes down.
#include "menus/KeyboardControls.h"

#include <optional>
#include <vector>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/RemoveTool.h"
#include "battle/UnitCatalogue.h"
#include "menus/BattleSpeed.h"
#include "menus/FocusNavigator.h"
#include "menus/GameSettings.h"
#include "menus/PauseMenu.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"

namespace sg {

void KeyboardControls::Start() {
    // The handler holds a Ref and tests it at each key, so a key that arrives once the component
    // is gone does nothing.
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
        // Needs Digit1 to Digit8 to follow one another in Key without a gap: Digit3 then gives
        // index 2, the third slot.
        case Key::Digit8: ChooseShopSlot(static_cast<int>(key) - static_cast<int>(Key::Digit1)); return;
        case Key::Pause:
            if (pauseMenu) pauseMenu->TogglePause();
            return;
        case Key::Mute: ToggleMute(); return;
        case Key::Enter:
            // With the focus shown it taps what has the focus; otherwise, as ever, the
            // box's confirming answer.
            if (!navigator || !navigator->TapIfShown()) AnswerMessage();
            return;
        case Key::Up: Move(Direction::Up); return;
        case Key::Down: Move(Direction::Down); return;
        case Key::Left: Move(Direction::Left); return;
        case Key::Right: Move(Direction::Right); return;
        case Key::Tap:
            if (navigator) navigator->Tap();
            return;
        case Key::Remove: ToggleRemoveTool(); return;
        case Key::ShopPrevious: StepShop(-1); return;
        case Key::ShopNext: StepShop(1); return;
        case Key::FullScreen:
            if (GameSettings* settings = GameSettings::Find(GetWorld())) settings->ToggleFullScreen();
            return;
        case Key::Escape: Escape(); return;
        case Key::DoubleSpeed:
            if (battleSpeed) battleSpeed->Toggle();
            return;
        case Key::Back: return;
    }
}

void KeyboardControls::ChooseShopSlot(int index) {
    // A shop with fewer slots than eight leaves the higher digits without effect.
    if (!canvasUI || index >= static_cast<int>(canvasUI->buttons.size())) return;
    const Ref<ButtonS>& slot = canvasUI->buttons[static_cast<std::size_t>(index)];
    if (slot) Press(slot->bt);
}

void KeyboardControls::Move(Direction direction) {
    if (navigator) navigator->Move(direction);
}

// Gathers the buttons that may be chosen now, finds the chosen one among them and presses its
// neighbour. The choice itself is made by that button's click handlers, so nothing is selected
// here directly.
void KeyboardControls::StepShop(int step) {
    if (!canvasUI) return;
    auto isShown = [](const Ref<Image>& image) { return image && image->GetObject().IsActive(); };
    // The strip as it may be chosen from: its open kinds in order, the tool last.
    std::vector<Ref<Button>> strip;
    std::optional<std::size_t> at;  // the one chosen now
    for (const Ref<ButtonS>& slot : canvasUI->buttons) {
        // Locked kinds are left out, so a place in `strip` is not a place in `buttons`.
        if (!slot || !slot->bt || isShown(slot->imgLock)) continue;
        // Read before the push, the size is the index this button is about to take.
        if (isShown(slot->imgChk)) at = strip.size();
        strip.push_back(slot->bt);
    }
    const RemoveTool* tool = canvasUI->removeTool.Get();
    if (tool && tool->bt) {
        if (tool->IsChosen()) at = strip.size();
        strip.push_back(tool->bt);
    }
    // Also keeps the remainder below from dividing by zero.
    if (strip.empty()) return;
    const int count = static_cast<int>(strip.size());
    // With nothing chosen the first step lands on an end of the strip: -1 + 1 gives the first
    // button, 0 - 1 wraps to the last.
    const int from = at ? static_cast<int>(*at) : (step > 0 ? -1 : 0);
    // The remainder of a negative number is negative or zero in C++, so count is added before a
    // second remainder. With 5 buttons, from 0 a step of -1 gives -1, then 4, the last.
    Press(strip[static_cast<std::size_t>(((from + step) % count + count) % count)]);
}

void KeyboardControls::ToggleRemoveTool() {
    if (!canvasUI || !canvasUI->removeTool) return;
    const RemoveTool& tool = *canvasUI->removeTool;
    if (!tool.IsChosen()) {
        Press(tool.bt);
        return;
    }
    const CanvasUI& ui = *canvasUI;
    // The tool is put away by pressing the shop button of the kind still held in selectedWarrior.
    // The catalogue's entries hold pointers to members of CanvasUI, hence `ui.*`. If no entry
    // matches, nothing is pressed and the tool stays chosen.
    for (const DefenderEntry& entry : DefenderCatalogue())
        if (ui.*entry.warriorTemplate == ui.selectedWarrior) Press(ui.*entry.button);
}

void KeyboardControls::AnswerMessage() {
    if (!canvasUI || !canvasUI->IsMessageShown()) return;
    // A question shows the YES button, a report the single one; whichever is active decides which
    // to press.
    const Ref<Button>& yes = canvasUI->btYesMessage;
    Press(yes && yes->GetObject().IsActive() ? yes : canvasUI->btYesOnlyMessage);
}

// The pause menu has the first say: it closes the exit question, resumes or pauses. Only when it
// declines does the key go on as a back press, told whether time is running.
void KeyboardControls::Escape() {
    if (pauseMenu && pauseMenu->TakeEscape()) return;
    World& world = GetWorld();
    world.GetInput().PressBack(world.GetTime().GetScale() > 0.0f);
}

void KeyboardControls::ToggleMute() {
    // Remembered with the settings; a scene without them only mutes this game.
    if (GameSettings* settings = GameSettings::Find(GetWorld())) {
        settings->ToggleMute();
        return;
    }
    AudioOutput& audio = GetWorld().GetAudio();
    audio.SetMuted(!audio.IsMuted());
}

void KeyboardControls::Press(const Ref<Button>& button) {
    // The whole chain of parents must be active, so a button on a hidden panel is refused even if
    // it is active itself.
    if (!button || !button->GetObject().IsActiveInTree()) return;
    const Vector3 centre = button->GetTransform().GetPosition();
    if (GetWorld().GetPointerRouter().HitTest({centre.x, centre.y}) != &button->GetObject()) return;
    button->onClick.Raise();
}

}  // namespace sg
