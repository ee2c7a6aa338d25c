// SPDX-License-Identifier: MIT
// The keyboard's way into the game: what the game's keys (GameKeys.h lists them) do
// in the frame they go down. The back key is the tick's, and the window handles full
// screen itself.
//
// A key that stands for a button presses it as a click at its centre would: only
// when the button is shown and nothing covers it, so a key never reaches what the
// pointer cannot.
#pragma once

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/UI.h"

namespace sg {

class BattleSpeed;
class CanvasUI;
class PauseMenu;

class KeyboardControls final : public Behaviour<KeyboardControls> {
private:
    friend class Behaviour<KeyboardControls>;  // the base sees which hooks are filled
    void Start() override;  // starts listening to the keys

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<PauseMenu> pauseMenu;
    Ref<BattleSpeed> battleSpeed;

    void OnKeyDown(Key key);

private:
    void ChooseShopSlot(int index);  // the slot's place in the controller's `buttons`
    void AnswerMessage();            // with the confirming button: "YES", "RATE" or "OK"
    void ToggleMute();
    void Escape();
    void Press(const Ref<Button>& button);
};

}  // namespace sg
