// SPDX-License-Identifier: MIT
// Wall-clock timestamps. Every timer that runs on the wall clock reads Clock::Now().
#pragma once

#include <cstdint>

namespace sg {

// Clocks count whole ticks of 1/3000 s: exact for both the 0.02 s fixed step and
// the 1/60 s frame, so script runs are reproducible to the tick.
inline constexpr std::int64_t kTicksPerSecond = 3000;

std::int64_t TicksFromSeconds(double seconds);  // nearest whole tick

struct Timestamp {
    std::int64_t ticks = 0;

    // The time between two timestamps, in seconds.
    friend double operator-(Timestamp later, Timestamp earlier) {
        return static_cast<double>(later.ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
    }
    friend bool operator==(Timestamp, Timestamp) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Timestamp Now() const = 0;
};

// Play mode: a monotonic clock, so a change of the system time or of summer time
// can neither stall nor hurry the game's timers.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    [[nodiscard]] Timestamp Now() const override;

private:
    std::int64_t originNanoseconds_;
};

// The wall clock held still through each frame: read once as the frame begins
// (Sample), so that every timer of a frame sees the same moment, as on the virtual
// clock, and a frame's readings are the one reading a replay records.
class FrameClock final : public Clock {
public:
    explicit FrameClock(const Clock& source) : source_(source), now_(source.Now()) {}
    [[nodiscard]] Timestamp Now() const override { return now_; }
    Timestamp Sample() { return now_ = source_.Now(); }

private:
    const Clock& source_;
    Timestamp now_;
};

}  // namespace sg
