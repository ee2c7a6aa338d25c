// SPDX-License-Identifier: MIT
// What a battle has put at the root of the scene while it runs (creatures, defenders and
// their bodies, arrows, balls, blasts, muzzle flashes), so that its end takes it all away
// and nothing of it reaches the next battle.
#pragma once

#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace sg {

class World;

class BattleMade {
public:
    void Note(SceneObject& copy);
    // Destroys what is still at the root. What has moved under a panel since (health
    // bars, the cannons' buttons) belongs to its unit or cannon, which takes it away.
    void DestroyAll(World& world);

private:
    static constexpr std::size_t kPruneEvery = 256;  // notes between sweeps of the gone

    std::vector<Ref<SceneObject>> made_;
    std::size_t notesSincePrune_ = 0;
};

}  // namespace sg
