// SPDX-License-Identifier: MIT
// Double speed: the "2×" button of the battle screen (and the key F) runs a battle
// twice as fast.
//
// The time scale and the play clock go to 2 together, so game time and every timer on
// the play clock keep their proportions: a battle at 2× is the battle at 1×, seen in
// half the wall time. A battle starts at 1×, and a pause ends double speed.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class PauseMenu;

class BattleSpeed final : public Behaviour<BattleSpeed> {
public:
    static constexpr int kDouble = 2;
    static constexpr const char* kObjectName = "battleSpeed";

private:
    friend class Behaviour<BattleSpeed>;  // the base sees which hooks are filled
    void Start() override;      // attaches the button
    void FrameStep() override;  // the button shows the speed in force

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<PauseMenu> pauseMenu;
    Ref<Button> btSpeed;
    Ref<Image> imgSpeedOn;  // lights the button while the battle runs at 2×

    // Only a running battle, neither paused nor won nor lost, changes speed.
    [[nodiscard]] bool CanChange() const;
    void Toggle();
    // 1 or kDouble: the rate of the play clock.
    [[nodiscard]] int GetSpeed() const;
};

}  // namespace sg
