// SPDX-License-Identifier: MIT
// How the running battle has gone, for the result shown at its end: the level it plays,
// the creatures defeated, the defenders lost in each lane, and the lane that broke.
// Lanes are told by their x, as units are.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "battle/GameEnums.h"

namespace sg {

class BattleTally {
public:
    void Begin(EWarType mode, int level);

    void NoteCreatureDefeated() { ++defeated_; }
    void NoteDefenderLost(float laneX);
    void NoteBreach(float laneX);  // the first one counts

    // Which battle this is: one more at every Begin, so a battle started straight after
    // another is still told apart from it.
    [[nodiscard]] int GetSerial() const noexcept { return serial_; }
    [[nodiscard]] EWarType GetMode() const noexcept { return mode_; }
    [[nodiscard]] int GetLevel() const noexcept { return level_; }  // campaign: the level played
    [[nodiscard]] int GetDefeated() const noexcept { return defeated_; }
    [[nodiscard]] int GetDefendersLost(float laneX) const;
    [[nodiscard]] std::optional<float> GetBreach() const noexcept { return breach_; }

private:
    int serial_ = 0;
    EWarType mode_ = EWarType::Pause;
    int level_ = 0;
    int defeated_ = 0;
    std::vector<std::pair<float, int>> lost_;  // lane x, defenders lost there
    std::optional<float> breach_;
};

}  // namespace sg
