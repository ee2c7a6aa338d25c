// SPDX-License-Identifier: MIT
// The big explosion of a barrel.
#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "units/Warrior.h"

namespace sg {

namespace {
constexpr double kExplosionSeconds = 3.0;  // game time, whatever the effect still shows
}

void CanvasUI::Explotion(const Warrior& currentWarrior) {
    if (!bigExplotion) return;
    World& world = GetWorld();
    SceneObject& explosion = world.Copy(*bigExplotion);
    explosion.GetTransform().SetPosition(currentWarrior.GetTransform().GetPosition());
    explosion.SetActive(true);
    world.Destroy(explosion, kExplosionSeconds);
}

}  // namespace sg
