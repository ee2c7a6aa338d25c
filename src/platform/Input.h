// SPDX-License-Identifier: MIT
// Keys the game reads, from the keyboard or a game controller's buttons. Pointer input
// goes through the UI (PointerRouter).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Event.h"
#include "platform/Math.h"

namespace sg {

// Back is the phone's back key; Escape the desktop's, which is the back key but for a
// running battle, where it pauses.
enum class Key {
    Back, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Pause, Mute, Enter, FullScreen,
    Up, Down, Left, Right,      // the cell cursor on the field, the focus in menus
    Tap,                        // what the cursor or the focus is on, as a tap there
    Remove,                     // the shop strip's REMOVE tool
    ShopPrevious, ShopNext,     // the next kind of the strip either way (a controller's shoulders)
    Escape,
    DoubleSpeed,
};
inline constexpr int kKeyCount = static_cast<int>(Key::DoubleSpeed) + 1;

[[nodiscard]] constexpr bool IsArrowKey(Key key) {
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

// What gave the last input: the cursor and the focus are shown only after keys.
enum class InputDevice { Pointer, Keys };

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

    [[nodiscard]] InputDevice GetLastUsed() const noexcept { return lastUsed_; }
    // Pointer-downs so far: whether the pointer came between two keys.
    [[nodiscard]] std::uint64_t CountPointerPresses() const noexcept { return pointerPresses_; }
    // Engine side, as input comes.
    void NoteUsed(InputDevice device) noexcept {
        lastUsed_ = device;
        if (device == InputDevice::Pointer) ++pointerPresses_;
    }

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
        lastUsed_ = InputDevice::Pointer;
    }

private:
    bool backPending_ = false;
    bool backVisible_ = false;
    std::optional<Vector2> pointerPosition_;
    InputDevice lastUsed_ = InputDevice::Pointer;  // before any input: nothing shown
    std::uint64_t pointerPresses_ = 0;
};

}  // namespace sg
