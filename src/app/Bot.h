// SPDX-License-Identifier: MIT
// The sim's player: looks at the battle screen and answers with the next tap.
//
// It plays like a careful player: workers first at the back of every open lane, then
// each lane built up from the back towards the spawn side as creatures come into it
// (shooters, then something that holds them in the shooters' reach), every mushroom
// collected as soon as it shows, and the kinds the level offers used for what they
// are good at: fences to hold, a torch girl who lights barrels when a crowd is near,
// riflemen once the count allows and the big creatures come.
#pragma once

#include <optional>

#include "app/BattleView.h"
#include "battle/GameEnums.h"
#include "platform/Math.h"

namespace sg {

class Bot {
public:
    // The next tap given what the screen shows and the seconds since the battle
    // began; none when nothing is worth doing until the screen changes.
    [[nodiscard]] std::optional<Vector2> NextTap(const BattleView& view, double seconds) const;
};

}  // namespace sg
