// SPDX-License-Identifier: MIT
// Pausing a running battle under the "PAUSED" overlay: game time at 0, the play clock
// held and the sound paused, so nothing of the battle moves or falls due while it lasts
// and nothing catches up after it. The window losing the player's attention pauses as
// the button does; getting it back leaves the overlay for the player to answer.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class World;

class PauseMenu final : public Behaviour<PauseMenu> {
private:
    friend class Behaviour<PauseMenu>;  // the base sees which hooks are filled
    void Start() override;      // attaches the buttons, listens to the box's answers and the focus
    void FrameStep() override;  // a battle that ended or restarted under a pause ends it

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<SceneObject> pnlPause;  // the overlay with "RESUME" and "EXIT"
    Ref<Button> btPause;        // on the battle screen
    Ref<Button> btResume;
    Ref<Button> btPauseExit;

    [[nodiscard]] bool IsPaused() const noexcept { return paused_; }
    // Only a running battle pauses, and never once it is won or lost: their box keeps
    // time stopped until it is answered.
    [[nodiscard]] bool CanPause() const;
    void Pause();
    void Resume();
    void TogglePause();
    void OnFocusChange(bool hasFocus);
    // The desktop's Escape, where it belongs to the pause: in a running battle with no
    // box it pauses, in the pause it resumes, and the exit question asked from the
    // pause closes unanswered. False where it is the back key.
    bool TakeEscape();
    // The question that the battle screen's exit asks, over the still-paused battle.
    // "NO" returns to the overlay; "YES" stops the battle and the pause ends with it.
    void AskExit();

    // The scene's pause menu, found by its object's name; none in a scene without one.
    [[nodiscard]] static const PauseMenu* Find(const World& world);
    static constexpr const char* kObjectName = "pauseMenu";

private:
    void FollowMessageBox();  // the overlay gives way to an open box and returns after it
    [[nodiscard]] bool IsMessageShown() const;

    bool paused_ = false;
};

}  // namespace sg
