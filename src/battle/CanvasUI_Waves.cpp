// SPDX-License-Identifier: MIT
// A level's row of the wave plan put into the battle, and the spawning of waves on the play clock.
#include <array>
#include <vector>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CubeSCreateWarrior.h"
#include "battle/SimpleBarWave.h"
#include "battle/UnitCatalogue.h"
#include "battle/WavePlan.h"
#include "cannons/Cannon.h"
#include "platform/World.h"
#include "units/EnemyS.h"

namespace sg {

void CanvasUI::CreateEnemyListByActiveLevel() {
    const std::array<LaneRow*, kLaneRowCount> rows = GetLaneRows();
    for (const LaneRow* row : rows) SetVisibleCubes(*row, true);
    waveCount = 0.0f;

    const WavePlanRow& row = WavePlanRowFor(activeLevel);
    listEnemySForCreate.clear();
    for (CreatureKind creature : row.creatures)
        listEnemySForCreate.push_back(this->*GetCreatureEntry(creature).creatureTemplate);
    waitTime = row.waitTime;
    waveCountMax = row.waveCountMax;
    levelTime = row.levelTime;
    enemyCount = row.enemyCount;
    UnlockShopButtons(row.unlockedButtons);
    for (int index : row.hiddenCannons)
        if (index < static_cast<int>(cannons.size()) && cannons[index]) cannons[index]->Hide();
    for (int hidden : row.hiddenRows) SetVisibleCubes(*rows[hidden - 1], false);
}

void CanvasUI::SetVisibleCubes(const std::vector<Ref<SceneObject>>& list, bool isVisible) {
    for (const Ref<SceneObject>& object : list)
        if (object) object->SetActive(isVisible);
}

void CanvasUI::CreateEnemy() {
    if (isWin || isLost) return;
    if (CheckVictory()) return;

    const double elapsed = GetWorld().GetPlayClock().Now() - dateTimeCreateWarrior;
    if (warType == EWarType::Campaing && !(waveCount < waveCountMax)) return;
    if (waitTime >= elapsed) return;  // a wave comes once strictly more than waitTime has passed
    waitTime = levelTime;

    std::vector<CubeSCreateWarrior*> markers;
    for (const Ref<CubeSCreateWarrior>& marker : cubeSCreateWarriors)
        if (marker && marker->GetObject().IsActiveInTree()) markers.push_back(marker.Get());

    // A wave with nowhere to appear or nothing to send spawns nobody and draws no
    // numbers, but still counts as come.
    if (!markers.empty() && !listEnemySForCreate.empty()) {
        Random& random = GetWorld().GetRandom();
        for (int i = 0; i < enemyCount; ++i) {
            CubeSCreateWarrior* marker = markers[random.Int(0, static_cast<int>(markers.size()))];
            const Ref<EnemyS>& chosen = listEnemySForCreate[random.Int(0, static_cast<int>(listEnemySForCreate.size()))];
            if (!chosen) continue;
            EnemyS& copy = GetWorld().Copy(*chosen);
            copy.GetTransform().SetPosition(marker->GetTransform().GetPosition());
            auto lock = enemiesLock.Hold();
            enemies.emplace_back(copy);
        }
    }

    if (warType == EWarType::Campaing) {
        waveCount += 1.0f;
        if (simpleBarWave && simpleBarWave->fillBar) simpleBarWave->fillBar->SetValue(waveCount, waveCountMax);
    }
    dateTimeCreateWarrior = GetWorld().GetPlayClock().Now();
}

}  // namespace sg
