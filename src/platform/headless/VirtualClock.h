// SPDX-License-Identifier: MIT
// The wall clock of scripts and tests: moved only by whoever drives the frames.
#pragma once

#include "platform/Clock.h"

namespace sg {

class VirtualClock final : public Clock {
public:
    [[nodiscard]] Timestamp Now() const override { return now_; }
    void Advance(std::int64_t ticks) { now_.ticks += ticks; }  // may be negative

private:
    Timestamp now_{};
};

}  // namespace sg
