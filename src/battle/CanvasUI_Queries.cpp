// SPDX-License-Identifier: MIT
// Target queries over the two unit lists, and leaving them.
//
// Every nearest search keeps a running minimum over the entries that pass its filter
// and takes an entry only when it is strictly nearer than the minimum so far and
// strictly within range, so among equals the earliest in the list wins. The lane
// queries walk only their lane (UnitList).
#include <algorithm>

#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {

namespace {
constexpr auto kAnyPosition = [](Vector3) { return true; };
}  // namespace

Ref<EnemyS> CanvasUI::FindTargetEnemy(const SceneObject& currentObject, float targetDistance) const {
    return enemies.FindNearestInLane(currentObject.GetTransform().GetPosition(), targetDistance, kAnyPosition,
                                     [](const EnemyS& enemy) { return enemy.energy > 0.0f; });
}

std::vector<Ref<EnemyS>> CanvasUI::FindTargetEnemyList(const SceneObject& currentObject, float targetDistance) const {
    const Vector3 from = currentObject.GetTransform().GetPosition();
    std::vector<Ref<EnemyS>> found;
    for (const Ref<EnemyS>& entry : enemies) {
        const EnemyS* enemy = entry.Get();
        if (!enemy || enemy->energy <= 0.0f) continue;
        if (Distance(enemy->GetTransform().GetPosition(), from) < targetDistance) found.push_back(entry);
    }
    return found;
}

Ref<Warrior> CanvasUI::FindTargetWarrior(const EnemyS& currentEnemy, float targetDistance) const {
    return warriors.FindNearestInLane(currentEnemy.GetTransform().GetPosition(), targetDistance, kAnyPosition,
                                      [](const Warrior&) { return true; });
}

Ref<Warrior> CanvasUI::FindTargetWarrior(const Warrior& currentWarrior, std::optional<EWarriorType> warriorType) const {
    return warriors.FindNearestInLane(currentWarrior.GetTransform().GetPosition(), std::nullopt, kAnyPosition,
                                      [&](const Warrior& warrior) { return !warriorType || warrior.warriorType == *warriorType; });
}

Ref<Warrior> CanvasUI::FindForwardBarrel(const Warrior& currentWarrior) const {
    const Vector3 from = currentWarrior.GetTransform().GetPosition();
    return warriors.FindNearestInLane(
        from, std::nullopt, [&](Vector3 position) { return position.z < from.z; },
        [](const Warrior& warrior) { return warrior.energy > 0.0f && warrior.warriorType == EWarriorType::Barrel; });
}

void CanvasUI::RemoveEnemy(const EnemyS& enemyS) {
    auto lock = enemiesLock.Hold();
    auto it = std::find_if(enemies.begin(), enemies.end(), [&](const Ref<EnemyS>& entry) { return entry.Get() == &enemyS; });
    if (it != enemies.end()) enemies.erase(it);
}

void CanvasUI::RemoveWarrior(const Warrior& warrior) {
    auto lock = warriorsLock.Hold();
    auto it = std::find_if(warriors.begin(), warriors.end(), [&](const Ref<Warrior>& entry) { return entry.Get() == &warrior; });
    if (it != warriors.end()) warriors.erase(it);
}

}  // namespace sg
