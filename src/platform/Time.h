// SPDX-License-Identifier: MIT
// Game time: counted in fixed steps, paused by a time scale of 0.
#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace sg {

class Time {
public:
    static constexpr float fixedStep = 0.02f;                 // seconds of game time per fixed step
    static constexpr std::int64_t kStepTicks = kTicksPerSecond / 50;  // the same, in clock ticks

    [[nodiscard]] float GetScale() const noexcept { return scale_; }
    void SetScale(float scale) noexcept { scale_ = scale < 0.0f ? 0.0f : scale; }

    [[nodiscard]] std::int64_t GetStepCount() const noexcept { return steps_; }
    // Game time in seconds, computed from the step count, never summed.
    [[nodiscard]] double GetGameTime() const noexcept { return static_cast<double>(steps_) * 0.02; }
    [[nodiscard]] std::int64_t GetGameTicks() const noexcept { return steps_ * kStepTicks; }

    void CountStep() noexcept { ++steps_; }
    // Engine side: a replay's world takes up the count where the recorded one stood.
    void RestoreStepCount(std::int64_t steps) noexcept { steps_ = steps; }

private:
    float scale_ = 1.0f;
    std::int64_t steps_ = 0;
};

}  // namespace sg
