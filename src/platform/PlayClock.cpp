// SPDX-License-Identifier: MIT
// The play clock: anchored readings of the wall clock.
#include "platform/PlayClock.h"

#include <algorithm>
#include <cassert>

namespace sg {

// Derives play time from a pair of anchors, one wall reading and the play reading that belongs to
// it, plus the wall ticks since then times the rate. With anchors of 100 and rate 2, a wall
// reading of 130 gives 160.
PlayClock::PlayClock(const Clock& wall) : wall_(wall), wallAnchor_(wall.Now()), playAnchor_(wallAnchor_) {}

Timestamp PlayClock::Now() const {
    if (held_) return playAnchor_;
    return Timestamp{playAnchor_.ticks + (wall_.Now().ticks - wallAnchor_.ticks) * rate_};
}

void PlayClock::Anchor() {
    // Must come before the wall anchor moves, since Now() still measures from the old one.
    playAnchor_ = Now();
    wallAnchor_ = wall_.Now();
}

void PlayClock::Hold() {
    if (held_) return;
    Anchor();
    held_ = true;
}

void PlayClock::Release() {
    if (!held_) return;
    wallAnchor_ = wall_.Now();  // the held reading stays the anchor
    held_ = false;
}

void PlayClock::SetRate(int rate) {
    assert(rate >= 1 && rate <= kMaxRate && "PlayClock: a rate from 1 to kMaxRate");
    rate = std::clamp(rate, 1, kMaxRate);
    if (rate == rate_) return;
    // Time so far is settled at the old rate before the new one applies.
    Anchor();
    rate_ = rate;
}

void PlayClock::Restore(std::int64_t aheadTicks) {
    Reset();
    wallAnchor_ = wall_.Now();
    playAnchor_ = Timestamp{wallAnchor_.ticks + aheadTicks};
}

void PlayClock::Reset() {
    Release();
    SetRate(1);
}

}  // namespace sg
