// SPDX-License-Identifier: MIT
// Tick conversion and the monotonic play-mode clock.
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace sg {

// Rounding absorbs the error of binary fractions: 0.02 s gives 60 ticks even if the product falls
// just below.
std::int64_t TicksFromSeconds(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

namespace {
std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SteadyClock::SteadyClock() : originNanoseconds_(SteadyNanoseconds()) {}

// Counts from this clock's construction, so timestamps of two SteadyClocks share no origin.
// Multiplying first keeps fractions of a second: 20,000,000 ns gives 60 ticks.
Timestamp SteadyClock::Now() const {
    const std::int64_t elapsed = SteadyNanoseconds() - originNanoseconds_;
    return Timestamp{elapsed * kTicksPerSecond / 1'000'000'000};
}

}  // namespace sg
