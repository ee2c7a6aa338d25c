// SPDX-License-Identifier: MIT
// The stick's thresholds and the repeat of a held direction.
#include "platform/PadDirections.h"

#include <cmath>

namespace sg {

namespace {

// How far the stick leans towards an arrow's direction (negative: away from it).
float Along(Key arrow, float x, float y) {
    switch (arrow) {
        case Key::Up: return -y;
        case Key::Down: return y;
        case Key::Left: return -x;
        case Key::Right: return x;
        default: return 0.0f;
    }
}

Key Strongest(float x, float y) {
    if (std::abs(x) >= std::abs(y)) return x < 0.0f ? Key::Left : Key::Right;
    return y < 0.0f ? Key::Up : Key::Down;
}

}  // namespace

std::optional<Key> StickDirections::Move(float x, float y) {
    const Key strongest = Strongest(x, y);
    const float strength = Along(strongest, x, y);
    if (held_) {
        // Held until it leans back under the release, or another way past the press.
        const bool turned = strongest != *held_ && strength >= kPressShare;
        if (Along(*held_, x, y) >= kReleaseShare && !turned) return std::nullopt;
        held_.reset();
    }
    if (strength < kPressShare) return std::nullopt;
    held_ = strongest;
    return held_;
}

void HeldRepeat::Press(Key key, Timestamp now) {
    held_ = key;
    due_ = Timestamp{now.ticks + TicksFromSeconds(kFirstDelaySeconds)};
}

void HeldRepeat::Release(Key key) {
    if (held_ == key) held_.reset();
}

std::optional<Key> HeldRepeat::TakeDue(Timestamp now) {
    if (!held_ || now.ticks < due_.ticks) return std::nullopt;
    due_ = Timestamp{now.ticks + TicksFromSeconds(kRepeatSeconds)};
    return held_;
}

}  // namespace sg
