// SPDX-License-Identifier: MIT
// The pace of a watched replay: the game before its battle at once (its menus are no
// part of what is watched), then the battle's frames as the real time owes them, at
// 1x, 2x or 4x, or none while paused.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "replay/ReplayPlayer.h"

namespace sg {

class ReplayPace {
public:
    static constexpr std::array<int, 3> kSpeeds{1, 2, 4};

    explicit ReplayPace(replay::ReplayPlayer& player);

    // Moves the replay on by this much real time.
    void Advance(std::int64_t realTicks);

    void TogglePause() noexcept { paused_ = !paused_; }
    void SetSpeed(int speed);  // one of kSpeeds; anything else changes nothing
    [[nodiscard]] bool IsPaused() const noexcept { return paused_; }
    [[nodiscard]] int GetSpeed() const noexcept { return speed_; }

    // "Level 7  0:42 / 3:10  2x", and how the battle ended once it has.
    [[nodiscard]] std::string Describe() const;
    [[nodiscard]] std::int64_t GetShownTicks() const noexcept { return shownTicks_; }
    [[nodiscard]] std::int64_t GetBattleTicks() const noexcept { return battleTicks_; }

private:
    replay::ReplayPlayer& player_;
    std::int64_t owed_ = 0;         // recorded ticks the replay is behind the real time
    std::int64_t battleTicks_ = 0;  // the battle's recorded length
    std::int64_t shownTicks_ = 0;   // of it, shown so far
    int speed_ = 1;
    bool paused_ = false;
};

}  // namespace sg
