// SPDX-License-Identifier: MIT
// The clock of play: the wall clock, held while the game is paused and run faster at
// double speed. Every timer of a battle that counts on the wall clock reads it, and
// nothing else of the battle reads the wall clock.
#pragma once

#include "platform/Clock.h"

namespace sg {

class PlayClock final : public Clock {
public:
    static constexpr int kMaxRate = 4;

    // Reads as the wall clock until it is first held or given another rate.
    explicit PlayClock(const Clock& wall);

    [[nodiscard]] Timestamp Now() const override;

    // A held clock reads the same until it is released; then it goes on from there,
    // so the time it was held never counts.
    void Hold();
    void Release();
    [[nodiscard]] bool IsHeld() const noexcept { return held_; }

    // Play seconds per wall second, 1 to kMaxRate; a change counts from now on.
    void SetRate(int rate);
    [[nodiscard]] int GetRate() const noexcept { return rate_; }

    // Running at rate 1 again, going on from the present reading.
    void Reset();
    // Running at rate 1 from a reading this far ahead of the wall clock's (behind it when
    // negative): a replay begins where its recording's game did.
    void Restore(std::int64_t aheadTicks);

private:
    void Anchor();  // what has passed so far is kept; the rule changes from here

    const Clock& wall_;
    Timestamp wallAnchor_;
    Timestamp playAnchor_;
    int rate_ = 1;
    bool held_ = false;
};

}  // namespace sg
