// SPDX-License-Identifier: MIT
// The keys' way into the game, from the keyboard or a game controller (GameKeys.h
// lists both): what each does in the frame it goes down. The back key is the tick's;
// M and F11 change settings, which keep them; the arrows and the taps move and use
// the focus (FocusNavigator).
//
// A key that stands for a button presses it as a click at its centre would: only
// when the button is shown and nothing covers it, so a key never reaches what the
// pointer cannot.
#pragma once

#include "platform/Component.h"
#include "platform/FocusMove.h"
#include "platform/Input.h"
#include "platform/UI.h"

namespace sg {

class BattleSpeed;
class CanvasUI;
class FocusNavigator;
class PauseMenu;

class KeyboardControls final : public Behaviour<KeyboardControls> {
private:
    friend class Behaviour<KeyboardControls>;  // the base sees which hooks are filled
    void Start() override;  // starts listening to the keys

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<PauseMenu> pauseMenu;
    Ref<FocusNavigator> navigator;  // may be none: no arrows or taps then
    Ref<BattleSpeed> battleSpeed;

    void OnKeyDown(Key key);

    static constexpr const char* kObjectName = "keyboardControls";

private:
    void ChooseShopSlot(int index);  // the slot's place in the controller's `buttons`
    // The next kind of the strip that is not locked, then the REMOVE tool, round again.
    void StepShop(int step);
    void ToggleRemoveTool();  // off again: back to the kind chosen before it
    void Move(Direction direction);
    void AnswerMessage();            // with the confirming button: "YES", "RATE" or "OK"
    void ToggleMute();
    void Escape();
    void Press(const Ref<Button>& button);
};

}  // namespace sg
