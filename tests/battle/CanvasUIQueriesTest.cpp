// SPDX-License-Identifier: MIT
// The controller's target queries over the unit lists, and leaving the lists.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleFixture.h"
#include "common/FloatSteps.h"

namespace sg {
namespace {

using test::BattleFixture;
using test::JustAbove;
using test::JustBelow;

constexpr float kLane = 6.0f;
constexpr float kAskerZ = 197.0f;

// The asker of the enemy queries: any scene object (an arrow, a ball, a defender).
SceneObject& MakeAsker(BattleFixture& f, float x = kLane, float z = kAskerZ) {
    SceneObject& asker = f.world->CreateObject("asker");
    asker.GetTransform().SetPosition({x, 0.0f, z});
    return asker;
}

// ---------------------------------------------------------------- FindTargetEnemy

TEST(CanvasUIQueries, FindTargetEnemyRangeIsStrict) {
    struct Case {
        float range;
        float enemyZ;
        bool found;
    };
    // The distance is kAskerZ - enemyZ: exactly the range, or one float step inside.
    const Case cases[] = {
        {2.0f, 195.0f, false}, {2.0f, JustAbove(195.0f), true}, {1.5f, 195.5f, false},
        {1.5f, JustAbove(195.5f), true}, {10.0f, 187.0f, false}, {10.0f, JustAbove(187.0f), true},
        {2.0f, 199.0f, false}, {2.0f, JustBelow(199.0f), true},  // behind the asker counts the same
    };
    for (const Case& c : cases) {
        BattleFixture f;
        SceneObject& asker = MakeAsker(f);
        EnemyS& enemy = f.SpawnEnemy(kLane, c.enemyZ);
        const Ref<EnemyS> found = f.ui->FindTargetEnemy(asker, c.range);
        EXPECT_EQ(found == &enemy, c.found) << "range " << c.range << ", enemy at z " << c.enemyZ;
        EXPECT_EQ(found == nullptr, !c.found);
    }
}

TEST(CanvasUIQueries, FindTargetEnemyTakesTheNearestAndTheEarliestOfEquals) {
    BattleFixture f;
    SceneObject& asker = MakeAsker(f);
    f.SpawnEnemy(kLane, 190.0f);
    EnemyS& behind = f.SpawnEnemy(kLane, 199.0f);  // distance 2, spawned before the one ahead
    f.SpawnEnemy(kLane, 195.0f);                    // distance 2
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 10.0f) == &behind);

    // The nearer one wins wherever it stands in the list.
    EnemyS& nearest = f.SpawnEnemy(kLane, 196.0f);
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 10.0f) == &nearest);
}

TEST(CanvasUIQueries, FindTargetEnemyKeepsToTheExactLane) {
    BattleFixture f;
    SceneObject& asker = MakeAsker(f);
    // One float step to either side is another lane, however near.
    f.SpawnEnemy(JustAbove(kLane), kAskerZ);
    f.SpawnEnemy(JustBelow(kLane), kAskerZ);
    f.SpawnEnemy(4.0f, kAskerZ);
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 10.0f) == nullptr);

    EnemyS& inLane = f.SpawnEnemy(kLane, 192.0f);
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 10.0f) == &inLane);
}

TEST(CanvasUIQueries, FindTargetEnemySkipsTheDeadAndTheDestroyed) {
    BattleFixture f;
    SceneObject& asker = MakeAsker(f);
    f.SpawnEnemy(kLane, 196.5f).energy = 0.0f;    // dying, still in the list
    f.SpawnEnemy(kLane, 196.0f).energy = -12.0f;
    EnemyS& gone = f.SpawnEnemy(kLane, 196.2f);
    f.world->Destroy(gone.GetObject());             // a none entry in the list
    EnemyS& living = f.SpawnEnemy(kLane, 196.1f);
    living.energy = 0.001f;
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 2.0f) == &living);
    living.energy = 0.0f;
    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 2.0f) == nullptr);
}

TEST(CanvasUIQueries, QueriesOnEmptyListsFindNothing) {
    BattleFixture f;
    SceneObject& asker = MakeAsker(f);
    Warrior& warrior = f.PlaceWarrior(kLane, kAskerZ);
    f.ui->warriors.clear();
    EnemyS& enemy = f.SpawnEnemy(kLane, kAskerZ);
    f.ui->enemies.clear();

    EXPECT_TRUE(f.ui->FindTargetEnemy(asker, 100.0f) == nullptr);
    EXPECT_TRUE(f.ui->FindTargetEnemyList(asker, 100.0f).empty());
    EXPECT_TRUE(f.ui->FindTargetWarrior(enemy, 100.0f) == nullptr);
    EXPECT_TRUE(f.ui->FindTargetWarrior(warrior) == nullptr);
    EXPECT_TRUE(f.ui->FindForwardBarrel(warrior) == nullptr);
}

// ---------------------------------------------------------------- FindTargetEnemyList

TEST(CanvasUIQueries, FindTargetEnemyListTakesTheLivingOfAllLanesInSpawnOrder) {
    BattleFixture f;
    SceneObject& asker = MakeAsker(f);
    EnemyS& neighbourLane = f.SpawnEnemy(4.0f, kAskerZ);          // distance 2
    f.SpawnEnemy(kLane, 192.0f);                                    // distance exactly 5: out
    f.SpawnEnemy(9.0f, 193.0f);                                     // 3-4-5 in x and z: out
    EnemyS& justInside = f.SpawnEnemy(kLane, JustAbove(192.0f));
    f.SpawnEnemy(kLane, 198.0f).energy = 0.0f;                      // dying
    EnemyS& farLane = f.SpawnEnemy(10.0f, 199.0f);                  // sqrt(16 + 4) < 5
    f.SpawnEnemy(2.0f, 197.0f).energy = -1.0f;                      // distance 4, dead

    const std::vector<Ref<EnemyS>> found = f.ui->FindTargetEnemyList(asker, 5.0f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found[0] == &neighbourLane);
    EXPECT_TRUE(found[1] == &justInside);
    EXPECT_TRUE(found[2] == &farLane);

    // The result is the caller's own list: changing it leaves the battle's list alone.
    std::vector<Ref<EnemyS>> mine = f.ui->FindTargetEnemyList(asker, 5.0f);
    mine.clear();
    EXPECT_EQ(f.ui->enemies.size(), 7u);
    EXPECT_TRUE(f.ui->FindTargetEnemyList(asker, 1.0f).empty());
}

// ---------------------------------------------------------------- FindTargetWarrior (enemy)

TEST(CanvasUIQueries, FindTargetWarriorForAnEnemyReachesJustUnderTwo) {
    struct Case {
        float warriorZ;
        bool found;
    };
    // The enemy stands at z 197: a defender 2.0 ahead or behind is out of reach.
    const Case cases[] = {{199.0f, false}, {198.99f, true}, {JustBelow(199.0f), true},
                          {195.0f, false}, {195.01f, true}, {197.0f, true}};
    for (const Case& c : cases) {
        BattleFixture f;
        EnemyS& enemy = f.SpawnEnemy(kLane, kAskerZ);
        Warrior& warrior = f.PlaceWarrior(kLane, c.warriorZ);
        EXPECT_EQ(f.ui->FindTargetWarrior(enemy, EnemyS::kAttackReach) == &warrior, c.found)
            << "defender at z " << c.warriorZ;
    }
}

TEST(CanvasUIQueries, FindTargetWarriorForAnEnemyTakesAnyKindAndDoesNotTestEnergy) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, kAskerZ);
    f.PlaceWarrior(f.ui->indianWarrior, JustAbove(kLane), kAskerZ);  // another lane
    Warrior& worker = f.PlaceWarrior(f.ui->indianGirl, kLane, 198.5f);
    Warrior& barrel = f.PlaceWarrior(f.ui->barrels, kLane, 195.8f);
    EXPECT_TRUE(f.ui->FindTargetWarrior(enemy, 2.0f) == &barrel);  // the nearer, ahead of it
    barrel.energy = 0.0f;  // only leaving the list takes a defender out of reach
    EXPECT_TRUE(f.ui->FindTargetWarrior(enemy, 2.0f) == &barrel);
    f.ui->RemoveWarrior(barrel);
    EXPECT_TRUE(f.ui->FindTargetWarrior(enemy, 2.0f) == &worker);  // the one behind it
}

// ---------------------------------------------------------------- FindTargetWarrior (lane and kind)

TEST(CanvasUIQueries, FindTargetWarriorByLaneAndKind) {
    BattleFixture f;
    Warrior& fenceFar = f.PlaceWarrior(f.ui->fence, kLane, 189.0f);
    Warrior& asker = f.PlaceWarrior(f.ui->indianArcher, kLane, 201.0f);
    f.PlaceWarrior(f.ui->barrels, 4.0f, 201.0f);                   // other lane
    f.PlaceWarrior(f.ui->fence, JustBelow(kLane), 201.0f);        // other lane, by a float step
    Warrior& barrel = f.PlaceWarrior(f.ui->barrels, kLane, 203.0f);

    // Without a kind, the asker itself is the nearest (distance 0).
    EXPECT_TRUE(f.ui->FindTargetWarrior(asker) == &asker);
    EXPECT_TRUE(f.ui->FindTargetWarrior(asker, EWarriorType::Archer) == &asker);
    EXPECT_TRUE(f.ui->FindTargetWarrior(asker, EWarriorType::Barrel) == &barrel);
    EXPECT_TRUE(f.ui->FindTargetWarrior(asker, EWarriorType::Fence) == &fenceFar);  // no range
    EXPECT_TRUE(f.ui->FindTargetWarrior(asker, EWarriorType::Rifle) == nullptr);
}

// ---------------------------------------------------------------- FindForwardBarrel

TEST(CanvasUIQueries, FindForwardBarrelTakesTheNearestLivingBarrelStrictlyAhead) {
    struct Case {
        const char* what;
        float x, z, energy;
        bool barrel;  // else a fence
        bool found;
    };
    // The torch girl stands at z 201 in lane 6.
    const Case cases[] = {
        {"far ahead", kLane, 189.0f, 100.0f, true, true},
        {"just ahead", kLane, JustBelow(201.0f), 100.0f, true, true},
        {"level with her", kLane, 201.0f, 100.0f, true, false},
        {"behind her", kLane, 203.0f, 100.0f, true, false},
        {"dead", kLane, 195.0f, 0.0f, true, false},
        {"other lane", JustAbove(kLane), 195.0f, 100.0f, true, false},
        {"not a barrel", kLane, 195.0f, 100.0f, false, false},
    };
    for (const Case& c : cases) {
        BattleFixture f;
        Warrior& girl = f.PlaceWarrior(f.ui->indianGirlTorch, kLane, 201.0f);
        Warrior& other = f.PlaceWarrior(c.barrel ? f.ui->barrels : f.ui->fence, c.x, c.z);
        other.energy = c.energy;
        EXPECT_EQ(f.ui->FindForwardBarrel(girl) == &other, c.found) << c.what;
    }

    BattleFixture f;
    Warrior& girl = f.PlaceWarrior(f.ui->indianGirlTorch, kLane, 201.0f);
    f.PlaceWarrior(f.ui->barrels, kLane, 189.0f);
    Warrior& nearer = f.PlaceWarrior(f.ui->barrels, kLane, 195.0f);
    f.PlaceWarrior(f.ui->barrels, kLane, 200.0f).energy = 0.0f;
    EXPECT_TRUE(f.ui->FindForwardBarrel(girl) == &nearer);
}

// ---------------------------------------------------------------- removal

TEST(CanvasUIQueries, RemoveTakesOutTheFirstOccurrenceOnly) {
    BattleFixture f;
    EnemyS& a = f.SpawnEnemy(kLane, 180.0f);
    EnemyS& b = f.SpawnEnemy(kLane, 181.0f);
    f.ui->enemies.emplace_back(a);  // a listed twice
    f.ui->RemoveEnemy(a);
    ASSERT_EQ(f.ui->enemies.size(), 2u);
    EXPECT_TRUE(f.ui->enemies[0] == &b);
    EXPECT_TRUE(f.ui->enemies[1] == &a);

    EnemyS& stranger = f.world->Copy(*f.ui->insect);
    f.ui->RemoveEnemy(stranger);
    EXPECT_EQ(f.ui->enemies.size(), 2u);

    Warrior& w1 = f.PlaceWarrior(kLane, 190.0f);
    Warrior& w2 = f.PlaceWarrior(kLane, 192.0f);
    f.ui->warriors.emplace_back(w1);
    f.ui->RemoveWarrior(w1);
    ASSERT_EQ(f.ui->warriors.size(), 2u);
    EXPECT_TRUE(f.ui->warriors[0] == &w2);
    EXPECT_TRUE(f.ui->warriors[1] == &w1);
    f.ui->RemoveWarrior(f.world->Copy(*f.ui->fence));
    EXPECT_EQ(f.ui->warriors.size(), 2u);
}

}  // namespace
}  // namespace sg
