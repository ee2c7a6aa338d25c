// SPDX-License-Identifier: MIT
// The campaign's wave plan, the open-ended mode's plan, and the spawning of waves on
// the wall clock.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"

namespace sg {
namespace {

using test::BattleFixture;
using test::kRows;

// Fixed steps in one second of wall clock, so 30 s is 1500 steps. The tests use whole multiples to
// land exactly on a limit, then one more step to pass it.
constexpr int kStepsPerSecond = 50;

// A none entry becomes the word "none", so a bad list fails with a readable difference instead of
// being dereferenced.
std::vector<std::string> TemplateNames(const std::vector<Ref<EnemyS>>& list) {
    std::vector<std::string> names;
    for (const Ref<EnemyS>& entry : list) names.push_back(entry ? entry->GetObject().GetName() : "none");
    return names;
}

// Moves the wall clock on by `seconds` and runs one fixed step after it.
void JumpAndStep(BattleFixture& f, double seconds) {
    // The step moves the clock on by kStepTicks itself, so that much is held back and the total
    // comes to exactly `seconds`. As one step runs, a call brings at most one wave, however long
    // the jump.
    f.world.clock().Advance(TicksFromSeconds(seconds) - Time::kStepTicks);
    f.Steps(1);
}

// What one level is expected to set up. Cannons are numbered from 0 and rows from 1, so hidden
// cannons 0 and 4 go with hidden rows 1 and 5.
struct PlanCase {
    int level;
    std::vector<std::string> templates;
    // Seconds until the first wave. Once it has come, the controller's own waitTime takes the
    // value of levelTime.
    double waitTime;
    float waveCountMax;
    // Seconds between later waves.
    int levelTime;
    // Enemies in each wave, not in the whole level.
    int enemyCount;
    int unlocked;                  // shop buttons 0 .. unlocked-1
    std::set<int> hiddenCannons;
    std::set<int> hiddenRows;
};

// The order counts as well as the content, because a random index into this list chooses each
// enemy.
const std::vector<std::string> kRow1 = {"creatureSlug"};
const std::vector<std::string> kRow2 = {"creatureSlug", "insect"};
const std::vector<std::string> kRow3 = {"creatureSlug", "insect", "reptile"};
const std::vector<std::string> kRow4 = {"creatureSlug", "insect", "reptile", "cockroach"};
const std::vector<std::string> kRow5 = {"creatureSlug", "insect", "reptile", "cockroach", "juggernaut"};

TEST(CanvasUIWaves, PlanTableRowsByLevel) {
    // Each band of levels is tested at its first and last level, such as 6 and 11, so a limit that
    // is off by one shows up.
    const PlanCase cases[] = {
        {-7, kRow1, 30.0, 8, 20, 1, 3, {0, 4}, {1, 5}},  // a negative index plays the first row
        {0, kRow1, 30.0, 8, 20, 1, 3, {0, 4}, {1, 5}},
        {1, kRow1, 30.0, 8, 20, 1, 3, {0, 4}, {1, 5}},
        {2, kRow2, 30.0, 10, 15, 1, 4, {4}, {5}},
        {5, kRow2, 30.0, 10, 15, 1, 4, {4}, {5}},
        {6, kRow3, 45.0, 12, 10, 2, 5, {}, {}},
        {11, kRow3, 45.0, 12, 10, 2, 5, {}, {}},
        {12, kRow4, 30.0, 15, 12, 2, 7, {}, {}},
        {23, kRow4, 30.0, 15, 12, 2, 7, {}, {}},
        {24, kRow5, 30.0, 18, 10, 3, 8, {}, {}},
        {39, kRow5, 30.0, 18, 10, 3, 8, {}, {}},
        {40, kRow5, 30.0, 18, 10, 3, 8, {}, {}},  // past the plan: the nearest row
        {1000, kRow5, 30.0, 18, 10, 3, 8, {}, {}},
    };
    for (const PlanCase& c : cases) {
        BattleFixture f;
        f.StartCampaign(c.level);
        CanvasUI& ui = *f.ui;
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(TemplateNames(ui.listEnemySForCreate), c.templates);
        EXPECT_EQ(ui.waitTime, c.waitTime);
        EXPECT_EQ(ui.waveCountMax, c.waveCountMax);
        EXPECT_EQ(ui.levelTime, c.levelTime);
        EXPECT_EQ(ui.enemyCount, c.enemyCount);
        EXPECT_EQ(ui.waveCount, 0.0f);
        // At level 6, with five unlocked, buttons 0 to 4 must be open and 5 to 7 locked.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.IsLocked(i), i >= c.unlocked) << "shop button " << i;
        // Guards the indexing in the loop below.
        ASSERT_EQ(ui.cannons.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ui.cannons[i]->GetObject().IsActive(), !c.hiddenCannons.contains(i)) << "cannon " << i;
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(f.IsRowShown(row), !c.hiddenRows.contains(row)) << "row " << row;
            // The marker has to go with its row, since waves draw their places from the active
            // markers.
            EXPECT_EQ(f.markers[row]->GetObject().IsActive(), !c.hiddenRows.contains(row)) << "marker " << row;
        }
        // The wave bar shows 0 of the level's waves.
        EXPECT_TRUE(ui.simpleBarWave->GetObject().IsActive());
        EXPECT_TRUE(ui.simpleBarWave->lblWave->GetObject().IsActive());
        EXPECT_EQ(ui.simpleBarWave->fillBar->GetCurrent(), 0.0f);
        EXPECT_EQ(ui.simpleBarWave->fillBar->GetMaximum(), c.waveCountMax);
        EXPECT_EQ(ui.countMushroom, 100);
        EXPECT_EQ(ui.lblMushroomCount->text, "100");
    }
}

TEST(CanvasUIWaves, ANewLevelShowsTheRowsAnEarlierOneHid) {
    BattleFixture f;
    f.StartCampaign(0);
    // Without this check the test could pass although nothing had been hidden in the first place.
    ASSERT_FALSE(f.IsRowShown(1));
    f.StartCampaign(2);
    // Level 2 hides row 5 alone, so starting it has to bring row 1 back.
    EXPECT_TRUE(f.IsRowShown(1));
    EXPECT_FALSE(f.IsRowShown(5));
    f.StartCampaign(6);
    for (int row = 1; row <= kRows; ++row) EXPECT_TRUE(f.IsRowShown(row)) << "row " << row;
}

TEST(CanvasUIWaves, OpenModeHasItsOwnPlanAndLeavesTheWaveCountAlone) {
    BattleFixture f;
    f.StartCampaign(0);
    JumpAndStep(f, 31.0);  // one wave of the campaign
    ASSERT_EQ(f.ui->waveCount, 1.0f);
    f.ui->StopBattle();

    f.StartOpenBattle();
    CanvasUI& ui = *f.ui;
    EXPECT_EQ(TemplateNames(ui.listEnemySForCreate), kRow3);
    EXPECT_EQ(ui.waitTime, 30.0);
    EXPECT_EQ(ui.levelTime, 10);
    EXPECT_EQ(ui.enemyCount, 3);
    // Both values are left over from the campaign above: one wave come, out of level 0's eight.
    // The open mode does not write them.
    EXPECT_EQ(ui.waveCount, 1.0f);
    EXPECT_EQ(ui.waveCountMax, 8.0f);
    EXPECT_EQ(ui.countMushroom, 2000);
    EXPECT_EQ(ui.lblMushroomCount->text, "2000");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.IsLocked(i), i >= 3) << "shop button " << i;
    for (int row = 1; row <= kRows; ++row) EXPECT_TRUE(f.IsRowShown(row)) << "row " << row;
    for (const Ref<Cannon>& cannon : ui.cannons) EXPECT_TRUE(cannon->GetObject().IsActive());
    EXPECT_FALSE(ui.simpleBarWave->GetObject().IsActive());
    EXPECT_FALSE(ui.simpleBarWave->lblWave->GetObject().IsActive());
}

TEST(CanvasUIWaves, FirstWaveComesOnTheFirstTickStrictlyAfterTheWait) {
    BattleFixture f;
    f.StartCampaign(0);
    // At exactly the limit nothing comes yet, because the comparison is strict.
    f.Steps(30 * kStepsPerSecond);  // exactly 30.0 s of wall clock since start-up
    EXPECT_TRUE(f.ui->enemies.empty());
    f.Steps(1);
    ASSERT_EQ(f.ui->enemies.size(), 1u);
    EXPECT_EQ(f.ui->waveCount, 1.0f);
    // From here on the gap is level 0's levelTime, counted from the moment of this wave.
    EXPECT_EQ(f.ui->waitTime, 20.0);
    EXPECT_EQ(f.ui->dateTimeCreateWarrior, f.world->Now());
    EXPECT_EQ(f.ui->simpleBarWave->fillBar->GetCurrent(), 1.0f);

    // Later waves every levelTime (20 s at this level), also strictly after it.
    f.Steps(20 * kStepsPerSecond);
    EXPECT_EQ(f.ui->enemies.size(), 1u);
    f.Steps(1);
    EXPECT_EQ(f.ui->enemies.size(), 2u);
    EXPECT_EQ(f.ui->simpleBarWave->fillBar->GetCurrent(), 2.0f);
}

TEST(CanvasUIWaves, StartingABattleRestartsTheWaveClock) {
    // However long the menus took, the first wave comes the plan's wait after the start.
    const struct {
        int level;
        int menuSeconds;
        int waitSeconds;
    } cases[] = {{0, 25, 30}, {0, 45, 30}, {6, 45, 45}, {6, 600, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuSeconds);
        BattleFixture f;
        // Time passes in the menus without any step. Counted from start-up, level 0's wait would
        // be over 5 s into the battle after 25 s of menus, and already over at the start after 45
        // s.
        f.world.clock().Advance(c.menuSeconds * kTicksPerSecond);
        f.StartCampaign(c.level);
        f.Steps(c.waitSeconds * kStepsPerSecond);
        EXPECT_TRUE(f.ui->enemies.empty());
        f.Steps(1);
        EXPECT_FALSE(f.ui->enemies.empty());
    }
}

TEST(CanvasUIWaves, ALevelPlayedAfterAnotherWaitsForItsOwnFirstWave) {
    BattleFixture f;
    f.StartCampaign(0);
    // One wave at 30 s leaves a count of 1 and a gap of 20 s behind. The second start must replace
    // both, or its first wave would come too early.
    f.Steps(31 * kStepsPerSecond);
    ASSERT_EQ(f.ui->waveCount, 1.0f);
    f.ui->StopBattle();
    f.world.clock().Advance(40 * kTicksPerSecond);  // longer than the gap between waves
    f.StartCampaign(0);
    f.Steps(30 * kStepsPerSecond);
    EXPECT_EQ(f.ui->waveCount, 0.0f);
    f.Steps(1);
    EXPECT_EQ(f.ui->waveCount, 1.0f);
}

TEST(CanvasUIWaves, NoWaveWhileTimeIsStoppedAndTheDueOneComesAfter) {
    BattleFixture f;
    f.StartCampaign(0);
    f.world->GetTime().SetScale(0.0f);
    // 40 s of wall clock go by, well past the 30 s wait, while the scale of 0 holds the wave back.
    f.Steps(40 * kStepsPerSecond);
    EXPECT_TRUE(f.ui->enemies.empty());
    f.world->GetTime().SetScale(1.0f);
    // The overdue wave comes on the first running step, and just once; the stopped time is not
    // made up with extra waves.
    f.Steps(1);
    EXPECT_EQ(f.ui->enemies.size(), 1u);
}

TEST(CanvasUIWaves, ACampaignSpawnsExactlyItsWavesAndThenNoMore) {
    struct Case {
        int level;
        std::size_t enemies;
    };
    // Waves times enemies per wave: 8 x 1, 10 x 1, 12 x 2, 15 x 2 and 18 x 3.
    const Case cases[] = {{0, 8}, {2, 10}, {6, 24}, {12, 30}, {24, 54}};
    for (const Case& c : cases) {
        BattleFixture f;
        f.StartCampaign(c.level);
        const std::vector<std::string> names = TemplateNames(f.ui->listEnemySForCreate);
        const std::set<std::string> allowed(names.begin(), names.end());
        // 50 s is longer than the longest wait, 45 s, so each jump makes a wave due. The longest
        // level has 18 waves, which leaves at least 22 jumps to show that no more come.
        for (int i = 0; i < 40; ++i) JumpAndStep(f, 50.0);
        EXPECT_EQ(f.ui->enemies.size(), c.enemies) << "level " << c.level;
        EXPECT_EQ(f.ui->waveCount, f.ui->waveCountMax);
        EXPECT_FALSE(f.ui->isWin) << "the creatures are still on the field";
        for (const Ref<EnemyS>& enemy : f.ui->enemies)
            EXPECT_TRUE(allowed.contains(enemy->GetObject().GetOrigin()->GetName()));
    }
}

TEST(CanvasUIWaves, RowsHiddenByTheLevelSpawnNothing) {
    BattleFixture f;
    f.StartCampaign(0);
    // 31 s passes both the first wait of 30 s and the later gap of 20 s, so eight jumps bring
    // eight waves of one enemy.
    for (int i = 0; i < 8; ++i) JumpAndStep(f, 31.0);
    ASSERT_EQ(f.ui->enemies.size(), 8u);
    std::set<float> lanes;
    for (const Ref<EnemyS>& enemy : f.ui->enemies) lanes.insert(enemy->GetTransform().GetPosition().x);
    // These are rows 2 to 4. The draw is random and may miss one of them, so the test asks that no
    // other lane appears, not that all three do.
    for (const float x : lanes) EXPECT_TRUE(x == 4.0f || x == 6.0f || x == 8.0f) << "lane " << x;
}

TEST(CanvasUIWaves, EachEnemyDrawsItsMarkerThenItsTemplate) {
    BattleFixture f;
    f.StartCampaign(24);  // five markers, five templates, three per wave
    // Seeded after the start of the level, so that the wave's draws are the first ones taken from
    // this seed.
    f.world->GetRandom().Seed(77);
    // The standard fixes the sequence of mt19937 for a given seed, so a second engine predicts the
    // controller's draws on any platform.
    std::mt19937 expected(77);
    JumpAndStep(f, 31.0);
    ASSERT_EQ(f.ui->enemies.size(), 3u);
    const std::vector<std::string> names = TemplateNames(f.ui->listEnemySForCreate);
    for (const Ref<EnemyS>& enemy : f.ui->enemies) {
        // Two draws per enemy, each reduced by the remainder, in this order. Swapping them, or
        // drawing all markers first, would change which enemy appears where.
        const unsigned marker = expected() % 5u;
        const unsigned chosen = expected() % 5u;
        const Vector3 position = enemy->GetTransform().GetPosition();
        // The drawn index counts from 0 and rows from 1, so a draw of 2 means row 3.
        EXPECT_EQ(position.x, test::RowX(static_cast<int>(marker) + 1));
        EXPECT_EQ(position.z, test::kMarkerZ);
        EXPECT_EQ(enemy->GetObject().GetOrigin()->GetName(), names[chosen]);
        EXPECT_TRUE(enemy->GetObject().IsActive());
    }
}

TEST(CanvasUIWaves, AWaveWithNoActiveMarkerCountsButSpawnsNobody) {
    BattleFixture f;
    f.StartCampaign(6);
    // Hidden by hand, as level 6 shows every row. With no marker left there is nothing to draw
    // from, and the spawn must be skipped.
    for (int row = 1; row <= kRows; ++row) f.markers[row]->GetObject().SetActive(false);
    JumpAndStep(f, 46.0);
    EXPECT_TRUE(f.ui->enemies.empty());
    EXPECT_EQ(f.ui->waveCount, 1.0f);
    // The timing moves on as after a normal wave, to level 6's gap of 10 s, so the empty wave is
    // not tried again on the next step.
    EXPECT_EQ(f.ui->waitTime, 10.0);
    EXPECT_EQ(f.ui->dateTimeCreateWarrior, f.world->Now());
}

TEST(CanvasUIWaves, OpenModeSpawnsThreeEveryTenSecondsWithoutEnd) {
    BattleFixture f;
    f.StartOpenBattle();
    // The extra step passes the strict 30 s limit.
    f.Steps(30 * kStepsPerSecond + 1);
    EXPECT_EQ(f.ui->enemies.size(), 3u);
    f.Steps(10 * kStepsPerSecond);
    EXPECT_EQ(f.ui->enemies.size(), 3u);
    f.Steps(1);
    EXPECT_EQ(f.ui->enemies.size(), 6u);
    // 30 jumps of 10.5 s, each just over the gap, add 90 enemies to the 6 already there.
    for (int i = 0; i < 30; ++i) JumpAndStep(f, 10.5);
    EXPECT_EQ(f.ui->enemies.size(), 96u);
    // The open mode does not count its waves, so the count never comes near a maximum that could
    // end them.
    EXPECT_EQ(f.ui->waveCount, 0.0f);
    std::set<float> lanes;
    for (const Ref<EnemyS>& enemy : f.ui->enemies) lanes.insert(enemy->GetTransform().GetPosition().x);
    // With 96 draws over five rows, a lane left out by chance is all but impossible.
    EXPECT_EQ(lanes.size(), 5u) << "every row is open";
}

}  // namespace
}  // namespace sg
