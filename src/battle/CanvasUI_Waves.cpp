// SPDX-License-Identifier: MIT
// The wave plan of the levels, and the spawning of waves on the play clock.
#include <array>
#include <vector>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CubeSCreateWarrior.h"
#include "battle/SimpleBarWave.h"
#include "battle/UnitCatalogue.h"
#include "cannons/Cannon.h"
#include "platform/World.h"
#include "units/EnemyS.h"

namespace sg {

namespace {

// One row of the campaign's plan; a level plays the row whose range holds it.
struct PlanRow {
    int lastLevel;  // zero-based, inclusive
    std::vector<CreatureKind> creatures;
    double waitTime;  // seconds before the first wave
    float waveCountMax;
    int levelTime;  // seconds between later waves
    int enemyCount;
    int unlockedButtons;  // shop buttons 0 .. n-1
    std::vector<int> hiddenCannons;
    std::vector<int> hiddenRows;  // 1 .. 5
};

const std::array<PlanRow, 5>& Plan() {
    using C = CreatureKind;
    static const std::array<PlanRow, 5> plan{{
        {1, {C::CreatureSlug}, 30.0, 8, 20, 1, 3, {0, 4}, {1, 5}},
        {5, {C::CreatureSlug, C::Insect}, 30.0, 10, 15, 1, 4, {4}, {5}},
        {11, {C::CreatureSlug, C::Insect, C::Reptile}, 45.0, 12, 10, 2, 5, {}, {}},
        {23, {C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach}, 30.0, 15, 12, 2, 7, {}, {}},
        {39, {C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach, C::Juggernaut}, 30.0, 18, 10, 3, 8, {}, {}},
    }};
    return plan;
}

// Past the last row (reachable only from the developer console) the nearest row plays.
const PlanRow& RowForLevel(int level) {
    for (const PlanRow& row : Plan())
        if (level <= row.lastLevel) return row;
    return Plan().back();
}

}  // namespace

void CanvasUI::CreateEnemyListByActiveLevel() {
    const std::array<LaneRow*, kLaneRowCount> rows = GetLaneRows();
    for (const LaneRow* row : rows) SetVisibleCubes(*row, true);
    waveCount = 0.0f;

    const PlanRow& row = RowForLevel(activeLevel);
    listEnemySForCreate.clear();
    for (CreatureKind creature : row.creatures)
        listEnemySForCreate.push_back(this->*GetCreatureEntry(creature).creatureTemplate);
    waitTime = row.waitTime;
    waveCountMax = row.waveCountMax;
    levelTime = row.levelTime;
    enemyCount = row.enemyCount;
    for (int i = 0; i < row.unlockedButtons && i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i] && buttons[i]->imgLock) buttons[i]->imgLock->GetObject().SetActive(false);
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
