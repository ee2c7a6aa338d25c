// SPDX-License-Identifier: MIT
// The campaign's wave plan on its own: which row a level plays, and what each row gives.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/WavePlan.h"

namespace sg {
namespace {

using C = CreatureKind;

TEST(WavePlan, ALevelPlaysTheRowWhoseRangeHoldsItAndOutsideTheNearest) {
    const struct {
        int level;
        std::size_t row;
    } cases[] = {
        {INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 1}, {5, 1}, {6, 2}, {11, 2},
        {12, 3}, {23, 3}, {24, 4}, {39, 4}, {40, 4}, {INT_MAX, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(&WavePlanRowFor(c.level), &WavePlan()[c.row]);
    }
}

TEST(WavePlan, EachRowGivesItsCreaturesTimesAndWhatItOpens) {
    const std::vector<C> slugs{C::CreatureSlug};
    const std::vector<C> insects{C::CreatureSlug, C::Insect};
    const std::vector<C> reptiles{C::CreatureSlug, C::Insect, C::Reptile};
    const std::vector<C> cockroaches{C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach};
    const std::vector<C> everyone{C::CreatureSlug, C::Insect, C::Reptile, C::Cockroach, C::Juggernaut};
    // last level, creatures, first wait, waves, later waits, per wave, shop open, hidden cannons, hidden rows
    const WavePlanRow expected[] = {
        {1, slugs, 30.0, 8.0f, 20, 1, 3, {0, 4}, {1, 5}},
        {5, insects, 30.0, 10.0f, 15, 1, 4, {4}, {5}},
        {11, reptiles, 45.0, 12.0f, 10, 2, 5, {}, {}},
        {23, cockroaches, 30.0, 15.0f, 12, 2, 7, {}, {}},
        {39, everyone, 30.0, 18.0f, 10, 3, 8, {}, {}},
    };
    ASSERT_EQ(WavePlan().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const WavePlanRow& row = WavePlan()[i];
        const WavePlanRow& want = expected[i];
        EXPECT_EQ(row.lastLevel, want.lastLevel);
        EXPECT_EQ(row.creatures, want.creatures);
        EXPECT_EQ(row.waitTime, want.waitTime);
        EXPECT_EQ(row.waveCountMax, want.waveCountMax);
        EXPECT_EQ(row.levelTime, want.levelTime);
        EXPECT_EQ(row.enemyCount, want.enemyCount);
        EXPECT_EQ(row.unlockedButtons, want.unlockedButtons);
        EXPECT_EQ(row.hiddenCannons, want.hiddenCannons);
        EXPECT_EQ(row.hiddenRows, want.hiddenRows);
    }
}

// The level map has 4 pages of 10 buttons: the plan must reach exactly that far, and
// what a row hides must exist (five cannons, rows 1 to 5, eight shop buttons).
TEST(WavePlan, CoversTheFortyLevelsWithIndexesThatExist) {
    int previousLast = -1;
    for (const WavePlanRow& row : WavePlan()) {
        EXPECT_GT(row.lastLevel, previousLast);
        previousLast = row.lastLevel;
        EXPECT_GE(row.unlockedButtons, 1);
        EXPECT_LE(row.unlockedButtons, 8);
        for (int cannon : row.hiddenCannons) EXPECT_TRUE(cannon >= 0 && cannon < 5) << cannon;
        for (int lane : row.hiddenRows) EXPECT_TRUE(lane >= 1 && lane <= 5) << lane;
    }
    EXPECT_EQ(previousLast, 39);
}

}  // namespace
}  // namespace sg
