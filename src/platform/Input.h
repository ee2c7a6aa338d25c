// SPDX-License-Identifier: MIT
// Keys the game reads. Pointer input goes through the UI (PointerRouter).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"

namespace sg {

// Back is the phone's back key; Escape the desktop's, which is the back key but for a
// running battle, where it pauses.
enum class Key {
    Back, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Pause, Mute, Enter, FullScreen, Escape,
    DoubleSpeed
};

class Input {
public:
    // The back key is read by fixed steps: a press is seen by the next fixed step and
    // then forgotten; a press while the time scale is 0 is dropped.
    void PressBack(bool timeRunning) {
        if (timeRunning) backPending_ = true;
    }
    [[nodiscard]] bool GetBackKeyDown() const noexcept { return backVisible_; }

    // Other keys act in the frame in which they go down, with the UI events.
    Event<Key> onKeyDown;
    // The window lost the player's attention (false: focus gone, minimised, the app in
    // the background) or got it back (true); raised with the UI events.
    Event<bool> onFocusChange;

    // Where the pointer is over the screen, pressed or not (a mouse that hovers, a finger
    // that is down), in logical points; none once it has left the window or lifted.
    [[nodiscard]] std::optional<Vector2> GetPointerPosition() const noexcept { return pointerPosition_; }
    void SetPointerPosition(std::optional<Vector2> position) noexcept { pointerPosition_ = position; }

    // Engine side.
    void BeginFixedStep() {
        backVisible_ = backPending_;
        backPending_ = false;
    }
    void EndFixedStep() { backVisible_ = false; }
    void DropPendingBack() { backPending_ = false; }
    void Reset() {
        onKeyDown.Clear();
        onFocusChange.Clear();
        backPending_ = backVisible_ = false;
        pointerPosition_.reset();
    }

private:
    bool backPending_ = false;
    bool backVisible_ = false;
    std::optional<Vector2> pointerPosition_;
};

}  // namespace sg
