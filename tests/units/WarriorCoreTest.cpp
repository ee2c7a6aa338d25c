// SPDX-License-Identifier: MIT
// A defender's core: its start, the health bar, blows received, death and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "battle/BattleFixture.h"
#include "platform/Math.h"

namespace sg {
namespace {

using test::BattleFixture;

// Units are placed in a freshly built battle and driven a fixed step at a time, then their fields,
// health bar and listing are compared with exact results. A blow goes through Damage, which only
// adds to the pending amount; the next step moves it into energy, stamps the blow time, shows the
// bar and, at zero, starts the death. Tests that look at the bar therefore run one step or event
// frame first, so that the unit has started and owns a bar. Weak handles are taken before a
// removal, because the plain reference can't be used once the unit has gone.
constexpr float kLane = 6.0f;
// One step is 0.02 s of game time. Waits are written as seconds times this, often less one step,
// to look at both sides of a limit.
constexpr int kStepsPerSecond = 50;

// No step is run here, so the weakened blow can be read while still pending. For a paw it is 100 *
// (1 - 0.3) = 70. The other rates are set to 0.5 so that using one by mistake would give 50 and
// fail.
TEST(WarriorCore, PawBlowsAreWeakenedAndEveryOtherKindCountsInFull) {
    struct Case {
        EDamageType kind;
        float expected;  // of a blow of 100
    };
    // The last row passes a bare number, to check that full strength is the fallback and not a
    // list of known kinds.
    const Case cases[] = {
        {EDamageType::Paw, 70.0f},   {EDamageType::Ax, 100.0f},        {EDamageType::Arrow, 100.0f},
        {EDamageType::Knife, 100.0f}, {EDamageType::Rifle, 100.0f},    {EDamageType::GirlTorch, 100.0f},
        {EDamageType::Fire, 100.0f},  {static_cast<EDamageType>(9), 100.0f},
    };
    for (const Case& c : cases) {
        BattleFixture f;
        Warrior& warrior = f.PlaceWarrior(f.ui->indianWarrior, kLane, 195.0f);
        warrior.defenseRateForPaw = 0.3f;
        warrior.defenseRateForAx = 0.5f;  // stored only
        warrior.defenseRateForArrow = 0.5f;
        warrior.defenseRateForFires = 0.5f;
        warrior.Damage(100.0f, c.kind);
        EXPECT_NEAR(warrior.damage, c.expected, 1e-4f) << "kind " << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(warrior.energy, 100.0f);
    }
}

// The values are set at different moments on purpose: energy on the template before placing,
// rotation on the unit after placing but before its first frame. Home and maximum must therefore
// be read when the unit starts.
TEST(WarriorCore, StartKeepsHomeAndMaximumAndMakesAHiddenBarOverTheCell) {
    BattleFixture f;
    f.ui->indianArcher->energy = 250.0f;
    // Moves the clock off its initial value, so that the check of dtWork can't pass by accident.
    f.world.clock().Advance(7 * kTicksPerSecond);
    Warrior& archer = f.PlaceWarrior(f.ui->indianArcher, kLane, 195.0f);
    archer.GetTransform().SetRotation(YawRotation(180.0f));
    Warrior& barrel = f.PlaceWarrior(f.ui->barrels, 4.0f, 195.0f);
    f.world->RunEventFrame();

    EXPECT_EQ(archer.maxEnergy, 250.0f);
    EXPECT_EQ(archer.positionCurrent, (Vector3{kLane, 0.0f, 195.0f}));
    EXPECT_EQ(archer.quaternionCurrent, YawRotation(180.0f));
    EXPECT_EQ(archer.dtWork, f.world->Now());
    EXPECT_TRUE(archer.audioSource);
    EXPECT_TRUE(archer.animator);
    EXPECT_FALSE(barrel.animator) << "a barrel keeps no animator, even when its object has one";

    ASSERT_TRUE(archer.simpleBarEnergy);
    SceneObject& bar = archer.simpleBarEnergy->GetObject();
    EXPECT_EQ(bar.GetParent(), f.ui->pnlBase.Get());
    EXPECT_FALSE(bar.IsActive());
    // Once shown: 2.0 above and 0.5 towards -z along the world's axes, whatever way it faces.
    archer.Damage(1.0f, EDamageType::Ax);
    f.Steps(1);
    ASSERT_TRUE(bar.IsActive());
    // The unit stands at (6, 0, 195) and is turned by 180 degrees. An offset in its own axes would
    // land at z 195.5 instead of 194.5, so this point tells the two apart.
    const Vector3 expected = f.camera->WorldToScreen({kLane, 2.0f, 194.5f});
    EXPECT_NEAR(bar.GetTransform().GetPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(bar.GetTransform().GetPosition().y, expected.y, 1e-3f);
}

// 10 + 15 are gathered and taken off together: 100 - 25 = 75. The pending amount must return to
// zero, or the next step would charge the same blows again.
TEST(WarriorCore, BlowsOfAStepAreAppliedAsOneAndShowTheBar) {
    BattleFixture f;
    Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
    f.Steps(1);
    warrior.Damage(10.0f, EDamageType::Ax);
    warrior.Damage(15.0f, EDamageType::Fire);
    EXPECT_FLOAT_EQ(warrior.energy, 100.0f);
    f.Steps(1);
    EXPECT_FLOAT_EQ(warrior.energy, 75.0f);
    EXPECT_EQ(warrior.damage, 0.0f);
    EXPECT_TRUE(warrior.dtDamage.has_value());
    EXPECT_TRUE(warrior.simpleBarEnergy->GetObject().IsActive());
    EXPECT_FLOAT_EQ(warrior.simpleBarEnergy->fillBar->GetCurrent(), 75.0f);
    EXPECT_FLOAT_EQ(warrior.simpleBarEnergy->fillBar->GetMaximum(), 100.0f);
}

// The limit is inclusive: a blow of 40 against 40 kills, while the largest float below 40 leaves a
// sliver of energy and the unit stays listed.
TEST(WarriorCore, PendingDamageOfExactlyTheEnergyKills) {
    struct Case {
        float blow;
        bool dies;
    };
    const Case cases[] = {{40.0f, true}, {55.0f, true}, {std::nextafter(40.0f, 0.0f), false}};
    for (const Case& c : cases) {
        BattleFixture f;
        Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
        f.Steps(1);
        warrior.energy = 40.0f;
        warrior.Damage(c.blow, EDamageType::Ax);
        f.Steps(1);
        EXPECT_EQ(warrior.energy <= 0.0f, c.dies) << "blow " << c.blow;
        EXPECT_EQ(f.ui->warriors.size(), c.dies ? 0u : 1u);
        if (c.dies) {
            // Energy stops at zero: a blow of 55 against 40 doesn't leave -15.
            EXPECT_EQ(warrior.energy, 0.0f);
        }
    }
}

TEST(WarriorCore, DeathUnlistsAtOnceAndTheBodyGoesEightSecondsLater) {
    BattleFixture f;
    // Set on the template before placing, so that the placed copy has a sound to play when it
    // dies.
    f.ui->fence->clipDead = f.clipDead;
    CubeS& cell = *f.cells[3][3];
    Warrior& fence = f.PlaceWarrior(f.ui->fence, kLane, 195.0f);
    // The test links cell and unit by hand; dying has to undo this link.
    cell.Warrior_ = fence;
    f.Steps(1);
    // Both handles turn empty when their object is destroyed, which is how the bar's immediate end
    // and the body's later end are told apart.
    const Ref<SceneObject> bar(fence.simpleBarEnergy->GetObject());
    const Ref<Warrior> handle(fence);

    fence.Damage(500.0f, EDamageType::Paw);
    f.Steps(1);  // dies
    EXPECT_TRUE(f.ui->warriors.empty());
    EXPECT_TRUE(cell.IsFree()) << "the cell is free while the body still lies there";
    EXPECT_FALSE(bar);
    EXPECT_EQ(f.Sounds().back(), "clipDead");
    const std::string_view state = fence.animator->CurrentState().name;
    EXPECT_TRUE(state == "fall" || state == "deadback" || state == "fallback") << state;

    fence.Damage(10.0f, EDamageType::Paw);
    // 399 steps after the step of death the body is still there; the 400th completes eight seconds
    // and removes it.
    f.Steps(8 * kStepsPerSecond - 1);  // game time
    ASSERT_TRUE(handle);
    EXPECT_EQ(fence.energy, 0.0f) << "a dead defender ignores later blows";
    f.Steps(1);
    EXPECT_FALSE(handle);
}

// A new battle is built for each fixed seed, and comparing whole sets checks two things: all three
// states turn up, and no other does.
TEST(WarriorCore, DeathStateIsAnyOfTheThreeAtRandom) {
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        BattleFixture f;
        f.world->GetRandom().Seed(seed);
        Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
        f.Steps(1);
        warrior.Damage(500.0f, EDamageType::Paw);
        f.Steps(1);
        // The name is copied into a string because the animator goes away with the fixture at the
        // end of the pass.
        seen.insert(std::string(warrior.animator->CurrentState().name));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"fall", "deadback", "fallback"}));
}

TEST(WarriorCore, ADefenderAlreadyDeadIgnoresPendingDamage) {
    BattleFixture f;
    Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
    f.Steps(1);
    // Writing energy directly skips the death itself, so the unit is still listed and stepped, but
    // counts as dead.
    warrior.energy = 0.0f;
    warrior.Damage(10.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_EQ(warrior.energy, 0.0f);
    EXPECT_GT(warrior.damage, 0.0f) << "never applied";
    EXPECT_FALSE(warrior.simpleBarEnergy->GetObject().IsActive());
}

TEST(WarriorCore, BarHidesOnTheFirstBlowFreeStepThreeSecondsAfterTheLastBlow) {
    BattleFixture f;
    Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
    // Large enough for 200 blows of 1 to leave the unit alive.
    warrior.energy = 1e6f;
    f.Steps(1);
    // Four seconds is longer than the three the bar stays up, so a timer counted from the first
    // blow would have hidden it before the check below.
    for (int i = 0; i < 4 * kStepsPerSecond; ++i) {  // blows keep coming for 4 s
        warrior.Damage(1.0f, EDamageType::Ax);
        f.Steps(1);
    }
    EXPECT_TRUE(warrior.simpleBarEnergy->GetObject().IsActive());
    // The step of the last blow is the zero point: after 149 more the bar is still up, and the
    // 150th hides it and clears the blow time.
    f.Steps(3 * kStepsPerSecond - 1);
    EXPECT_TRUE(warrior.simpleBarEnergy->GetObject().IsActive());
    f.Steps(1);
    EXPECT_FALSE(warrior.simpleBarEnergy->GetObject().IsActive());
    EXPECT_FALSE(warrior.dtDamage.has_value());
}

TEST(WarriorCore, BurningBarrelShowsItsBlowsButKeepsItsEnergy) {
    BattleFixture f;
    Warrior& barrel = f.PlaceWarrior(f.ui->barrels, kLane, 195.0f);
    f.Steps(1);
    // An active fire effect is what makes a barrel count as burning.
    barrel.fireEffect->SetActive(true);
    barrel.Damage(500.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_FLOAT_EQ(barrel.energy, 100.0f);
    // The pending amount is used up although energy isn't touched, so it can't build up and strike
    // later.
    EXPECT_EQ(barrel.damage, 0.0f);
    EXPECT_TRUE(barrel.simpleBarEnergy->GetObject().IsActive());
    // Copied by value, since the next blow overwrites the field.
    const Timestamp first = *barrel.dtDamage;

    f.Steps(2 * kStepsPerSecond);
    barrel.Damage(5.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_GT(*barrel.dtDamage - first, 2.0) << "each blow restarts the bar's timer";
    EXPECT_FLOAT_EQ(barrel.energy, 100.0f);
    EXPECT_EQ(f.ui->warriors.size(), 1u);
}

// Unlike the fence, an unlit barrel leaves no body: the step that uses up its energy also destroys
// it and takes it off the list.
TEST(WarriorCore, BarrelBeatenBeforeItBurnsGoesAtOnce) {
    BattleFixture f;
    Warrior& barrel = f.PlaceWarrior(f.ui->barrels, kLane, 195.0f);
    f.Steps(1);
    const Ref<Warrior> handle(barrel);
    barrel.Damage(500.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(f.ui->warriors.empty());
}

TEST(WarriorCore, DyingWorkerHidesItsMushroom) {
    BattleFixture f;
    Warrior& worker = f.PlaceWarrior(f.ui->indianGirl, kLane, 195.0f);
    f.Steps(1);
    ASSERT_TRUE(worker.mushroomS);
    // Makes sure the worker has a mushroom of its own; otherwise the lines below would switch the
    // template's.
    ASSERT_NE(&worker.mushroomS->GetObject(), &f.ui->indianGirl->mushroomS->GetObject());
    worker.mushroomS->GetObject().SetActive(true);
    worker.Damage(500.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_FALSE(worker.mushroomS->GetObject().IsActive());
}

// Destroy works within the call, with no step needed, and must cope with a bar that was destroyed
// earlier.
TEST(WarriorCore, DestroyTakesTheUnitEvenWhenItsBarIsGone) {
    for (const bool barGone : {false, true}) {
        BattleFixture f;
        Warrior& warrior = f.PlaceWarrior(kLane, 195.0f);
        f.Steps(1);
        const Ref<SceneObject> bar(warrior.simpleBarEnergy->GetObject());
        if (barGone) f.world->Destroy(*bar);
        const Ref<Warrior> handle(warrior);
        warrior.Destroy();
        EXPECT_FALSE(bar);
        EXPECT_FALSE(handle) << (barGone ? "bar gone before" : "bar present");
        // One more step lets the world run on without the unit, so work still tied to it would
        // show up here.
        f.Steps(1);
    }
}

TEST(WarriorCore, RestartWorkTimeTakesTheWallClock) {
    BattleFixture f;
    Warrior& worker = f.PlaceWarrior(f.ui->indianGirl, kLane, 195.0f);
    f.Steps(1);
    // Only the clock moves, no step runs, so dtWork equals the present time only if the call
    // through the mushroom reached its worker and wrote it.
    f.world.clock().Advance(12 * kTicksPerSecond);
    worker.mushroomS->RestartWorkTime();
    EXPECT_EQ(worker.dtWork, f.world->Now());
}

}  // namespace
}  // namespace sg
