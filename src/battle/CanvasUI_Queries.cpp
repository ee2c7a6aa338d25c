// SPDX-License-Identifier: MIT
// Target queries over the two unit lists, and leaving them.
//
// Every nearest search keeps a running minimum over the entries that pass its filter
// and takes an entry only when it is strictly nearer than the minimum so far and
// strictly within range, so among equals the earliest in the list wins.
#include <algorithm>
#include <limits>

#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

template <class Unit, class Filter>
Ref<Unit> FindNearest(const std::vector<Ref<Unit>>& list, Vector3 from, std::optional<float> range, Filter&& passes) {
    Ref<Unit> result;
    float minimum = std::numeric_limits<float>::max();
    for (const Ref<Unit>& entry : list) {
        Unit* unit = entry.Get();
        if (!unit || !passes(*unit)) continue;
        const float distance = Distance(unit->GetTransform().GetPosition(), from);
        if (distance < minimum) {
            if (!range || distance < *range) result = entry;
            minimum = distance;
        }
    }
    return result;
}

}  // namespace

Ref<EnemyS> CanvasUI::FindTargetEnemy(const SceneObject& currentObject, float targetDistance) const {
    const Vector3 from = currentObject.GetTransform().GetPosition();
    return FindNearest(enemies, from, targetDistance, [&](const EnemyS& enemy) {
        return enemy.GetTransform().GetPosition().x == from.x && enemy.energy > 0.0f;
    });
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
    const Vector3 from = currentEnemy.GetTransform().GetPosition();
    return FindNearest(warriors, from, targetDistance,
                       [&](const Warrior& warrior) { return warrior.GetTransform().GetPosition().x == from.x; });
}

Ref<Warrior> CanvasUI::FindTargetWarrior(const Warrior& currentWarrior, std::optional<EWarriorType> warriorType) const {
    const Vector3 from = currentWarrior.GetTransform().GetPosition();
    return FindNearest(warriors, from, std::nullopt, [&](const Warrior& warrior) {
        if (warrior.GetTransform().GetPosition().x != from.x) return false;
        return !warriorType || warrior.warriorType == *warriorType;
    });
}

Ref<Warrior> CanvasUI::FindForwardBarrel(const Warrior& currentWarrior) const {
    const Vector3 from = currentWarrior.GetTransform().GetPosition();
    return FindNearest(warriors, from, std::nullopt, [&](const Warrior& warrior) {
        if (warrior.energy <= 0.0f || warrior.warriorType != EWarriorType::Barrel) return false;
        const Vector3 position = warrior.GetTransform().GetPosition();
        return position.x == from.x && position.z < from.z;
    });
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
