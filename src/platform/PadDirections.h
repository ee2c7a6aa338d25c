// SPDX-License-Identifier: MIT
// A game controller's directions as the game's arrow keys: its stick pressed past a
// threshold, and a held direction (of the stick or the d-pad) repeating like a key.
#pragma once

#include <optional>

#include "platform/Clock.h"
#include "platform/Input.h"

namespace sg {

// The stick presses the direction it leans in most once it leans past kPressShare of
// its travel, and lets go below kReleaseShare, so a stick resting near the edge of its
// dead zone does not flicker between pressed and not.
class StickDirections {
public:
    static constexpr float kPressShare = 0.5f;
    static constexpr float kReleaseShare = 0.3f;

    // The stick's position, each axis from -1 to 1 (x right, y down); the arrow newly
    // pressed, if any.
    std::optional<Key> Move(float x, float y);
    [[nodiscard]] std::optional<Key> GetHeld() const noexcept { return held_; }

private:
    std::optional<Key> held_;
};

// A direction held down repeats: once after kFirstDelaySeconds, then every
// kRepeatSeconds, until it is let go or another is pressed.
class HeldRepeat {
public:
    static constexpr double kFirstDelaySeconds = 0.4;  // wall clock
    static constexpr double kRepeatSeconds = 0.12;

    void Press(Key key, Timestamp now);
    void Release(Key key);  // another key held is left alone
    // The held key when its next repeat has come due, or none.
    std::optional<Key> TakeDue(Timestamp now);

private:
    std::optional<Key> held_;
    Timestamp due_;
};

}  // namespace sg
