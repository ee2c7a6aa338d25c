// SPDX-License-Identifier: MIT
// The attacking defenders: reach, the blow latch, blow kinds, arrows shot, the muzzle
// flash, and the worker's mushrooms.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <cstdint>
#include <cmath>

#include "units/UnitsField.h"

namespace sg {
namespace {

using test::CurrentStateAfterStep;
using test::JustAbove;
using test::JustBelow;
using test::Pose;
using test::UnitsField;

// Drives one defender at a time and checks its target, latch, sounds, the damage it deals and the
// copies it makes. A test builds the field, adds creatures, calls Begin so that pending starts
// run, and sets an exact phase with Pose before each FixedStep, because the step reads the phase
// as it stands. The creatures are inactive, so blows stay readable in their pending damage. Whole
// world steps are used for the lifetimes of flashes and arrows, and the worker's test moves the
// clock by hand.
constexpr Vector3 kPost{2.0f, 0.0f, 100.0f};

// One row holds the state a kind attacks in and its two limits: a clear latch strikes above
// hitPhase, and a set latch clears below rearmPhase.
struct AttackCase {
    EWarriorType kind;
    std::string_view attackState;
    float hitPhase;
    float rearmPhase;
};

// Every kind that swings; the torch girl shares the latch.
constexpr AttackCase kAttackCases[] = {
    {EWarriorType::Warrior, "attack", 0.5f, 0.3f},
    {EWarriorType::Archer, "arrow", 0.9f, 0.5f},
    {EWarriorType::Knife, "knife", 0.5f, 0.3f},
    {EWarriorType::Rifle, "gun", 0.6f, 0.4f},
    {EWarriorType::GirlTorch, "attackTorch", 0.5f, 0.3f},
};

// Every kind gets the same full set of states, so whichever state it asks for or is posed in
// exists. The archer and the rifleman also get the hidden child that they copy when they shoot.
Warrior& AddAttacker(UnitsField& field, EWarriorType kind, Vector3 at = kPost) {
    Warrior& warrior = field.AddWarrior(kind, at,
                                        {"idle2", "attack", "arrow", "knife", "rifleIdle", "gun", "attackTorch", "torchRun",
                                         "torchInspect", "idleTorch", "fall", "deadback", "fallback"});
    if (kind == EWarriorType::Archer) {
        SceneObject& arrow = field.AddChild(warrior, "arrow", Vector3(0.0f, 1.0f, -0.5f), false);
        warrior.arrowS = arrow.Add<ArrowS>();
    }
    if (kind == EWarriorType::Rifle) warrior.fireEffect = field.AddChild(warrior, "muzzleFlash", Vector3(0.0f, 1.0f, -1.0f), false);
    return warrior;
}

TEST(WarriorAttack, OneBlowPerCycleLatchedBetweenThresholds) {
    for (const AttackCase& c : kAttackCases) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        UnitsField field;
        Warrior& warrior = AddAttacker(field, c.kind);
        // One unit away is within the shortest reach, 2, so the same creature serves every kind.
        field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 1.0f));
        field.Begin();
        Animator& animator = *warrior.animator;
        // Returns the running total of attack sounds, one for each strike, so an unchanged number
        // means that this step did not strike.
        auto stepAt = [&](float phase) {
            // Posing restarts the clip but does not touch isFired, so the latch carries over from
            // one call to the next as it would through a running clip.
            Pose(animator, c.attackState, phase);
            field.FixedStep(warrior);
            return field.CountSounds("clipAttack");
        };

        EXPECT_EQ(stepAt(c.hitPhase), 0) << "exactly at the hit threshold";
        EXPECT_EQ(stepAt(JustAbove(c.hitPhase)), 1);
        EXPECT_TRUE(warrior.isFired);
        EXPECT_EQ(stepAt(0.99f), 1) << "still the same cycle";
        EXPECT_EQ(stepAt(c.rearmPhase), 1) << "exactly at the re-arm threshold";
        EXPECT_TRUE(warrior.isFired);
        EXPECT_EQ(stepAt(JustAbove(c.hitPhase)), 1) << "a cycle that never fell below re-arm";
        EXPECT_EQ(stepAt(JustBelow(c.rearmPhase)), 1);
        EXPECT_FALSE(warrior.isFired);
        EXPECT_EQ(stepAt(JustAbove(c.hitPhase)), 2);
    }
}

TEST(WarriorAttack, ReachIsStrictAndKeepsToTheLane) {
    struct ReachCase {
        EWarriorType kind;
        float range;
        std::string_view idleState;
    };
    const ReachCase cases[] = {
        {EWarriorType::Warrior, 2.0f, "idle2"},     {EWarriorType::Archer, 10.0f, "idle2"},
        {EWarriorType::Knife, 2.0f, "idle2"},       {EWarriorType::Rifle, 10.0f, "rifleIdle"},
        {EWarriorType::GirlTorch, 2.0f, "idleTorch"}, {EWarriorType::Barrel, 2.0f, ""},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        struct Place {
            Vector3 enemyAt;
            bool found;
        };
        // For a range of 2 these are z 98, 98.01 and 101.99, then a creature well within reach but
        // one float step outside x 2. Lanes are matched by exact x, so that one is not found.
        const Place places[] = {
            {kPost - Vector3(0.0f, 0.0f, c.range), false},                     // exactly at the range
            {kPost - Vector3(0.0f, 0.0f, c.range - 0.01f), true},              // just inside
            {kPost + Vector3(0.0f, 0.0f, c.range - 0.01f), true},              // behind counts too
            {Vector3(std::nextafter(kPost.x, 3.0f), 0.0f, kPost.z - 0.5f), false},  // next lane
        };
        for (const Place& place : places) {
            UnitsField field;
            Warrior& warrior = c.kind == EWarriorType::Barrel ? field.AddBarrel(kPost) : AddAttacker(field, c.kind);
            EnemyS& enemy = field.AddEnemy(place.enemyAt);
            field.Begin();
            field.FixedStep(warrior);
            EXPECT_EQ(warrior.targetEnemy == &enemy, place.found) << "enemy at z " << place.enemyAt.z;
            // A barrel is built without an animator, so it has no idle state to check. The others
            // must fall back to theirs when nothing is in reach.
            if (!place.found && warrior.animator) {
                EXPECT_EQ(CurrentStateAfterStep(*warrior.animator), c.idleState);
            }
        }
    }
}

TEST(WarriorAttack, WithoutTargetIdlesAndKeepsTheLatch) {
    UnitsField field;
    Warrior& warrior = AddAttacker(field, EWarriorType::Warrior);
    EnemyS& enemy = field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 1.0f));
    field.Begin();
    Pose(*warrior.animator, "attack", 0.75f);
    field.FixedStep(warrior);
    ASSERT_TRUE(warrior.isFired);
    enemy.energy = 0.0f;  // dying creatures are no targets
    // A phase of 0.1 is below the re-arm limit of 0.3 and would clear the latch if there were a
    // target. Without one the step does not look at the phase, so the latch stays set.
    Pose(*warrior.animator, "attack", 0.1f);
    field.FixedStep(warrior);
    EXPECT_EQ(warrior.targetEnemy, nullptr);
    EXPECT_TRUE(warrior.isFired);
    EXPECT_EQ(CurrentStateAfterStep(*warrior.animator), "idle2");
}

TEST(WarriorAttack, PhaseOfThePreviousStateCountsInTheStepOfTheRequest) {
    UnitsField field;
    Warrior& archer = AddAttacker(field, EWarriorType::Archer);
    field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 5.0f));
    field.Begin();
    // The step asks for "arrow", but the animator changes state only when it next advances. The
    // phase read is therefore still that of "idle2", and 0.95 is above the archer's 0.9, so it
    // shoots at once.
    Pose(*archer.animator, "idle2", 0.95f);
    field.FixedStep(archer);
    EXPECT_EQ(field.CountSounds("clipAttack"), 1);
    EXPECT_EQ(CurrentStateAfterStep(*archer.animator), "arrow");
}

TEST(WarriorAttack, BlowKindsMeetTheirDefenceRates) {
    struct KindCase {
        EWarriorType kind;
        std::string_view attackState;
        float hitPhase;
        float pending;  // power 40 against the fixture's rates
    };
    // The results are 35, 15, 20 and 25. No two are equal, so the pending damage alone tells which
    // rate was applied.
    const KindCase cases[] = {
        {EWarriorType::Warrior, "attack", 0.5f, 40.0f * (1.0f - 0.125f)},        // Ax
        {EWarriorType::Knife, "knife", 0.5f, 40.0f * (1.0f - 0.625f)},           // GirlTorch, not Knife
        {EWarriorType::Rifle, "gun", 0.6f, 40.0f * (1.0f - 0.5f)},               // Rifle
        {EWarriorType::GirlTorch, "attackTorch", 0.5f, 40.0f * (1.0f - 0.375f)}, // Knife, not GirlTorch
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        UnitsField field;
        Warrior& warrior = AddAttacker(field, c.kind);
        warrior.power = 40.0f;
        EnemyS& enemy = field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 1.0f));
        field.Begin();
        Pose(*warrior.animator, c.attackState, JustAbove(c.hitPhase));
        field.FixedStep(warrior);
        EXPECT_FLOAT_EQ(enemy.damage, c.pending);
    }
}

TEST(WarriorRifle, FlashesAtTheMuzzleAndWoundsWithoutAClip) {
    UnitsField field;
    Warrior& rifle = AddAttacker(field, EWarriorType::Rifle);
    rifle.clipAttack = nullptr;
    EnemyS& enemy = field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 9.0f));
    field.Begin();
    SceneObject& muzzle = *rifle.fireEffect;
    Pose(*rifle.animator, "gun", 0.7f);
    field.FixedStep(rifle);

    EXPECT_GT(enemy.damage, 0.0f);
    EXPECT_TRUE(field.world.audio().startedEffects.empty());
    EXPECT_FALSE(muzzle.IsActive()) << "the template stays hidden, or the rifleman would shrug off blows";
    // The flash is a copy at the root of the scene, not a child of the rifleman, and CopiesOf
    // finds it by its origin.
    const auto flashes = field.CopiesOf(muzzle);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_TRUE(flashes[0]->IsActive());
    EXPECT_EQ(flashes[0]->GetTransform().GetPosition(), muzzle.GetTransform().GetPosition());
    const Ref<SceneObject> flash = *flashes[0];

    enemy.energy = 0.0f;  // nothing more to shoot at
    // 49 steps are 0.98 s, so the flash is still there; the fiftieth completes the second and
    // removes it.
    field.world.Steps(49);
    EXPECT_NE(flash, nullptr);
    field.world.Steps(1);
    EXPECT_EQ(flash, nullptr) << "gone 1.0 second of game time after the shot";
}

TEST(WarriorArcher, ShootsAnArrowFromTheBowThatLivesTenSeconds) {
    UnitsField field;
    Warrior& archer = AddAttacker(field, EWarriorType::Archer);
    archer.power = 99.0f;
    field.AddEnemy(kPost - Vector3(0.0f, 0.0f, 9.0f));
    field.Begin();
    const SceneObject& bow = archer.arrowS->GetObject();
    Pose(*archer.animator, "arrow", 0.95f);
    field.FixedStep(archer);

    const auto arrows = field.CopiesOf(bow);
    ASSERT_EQ(arrows.size(), 1u);
    const Ref<SceneObject> arrow = *arrows[0];
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_FALSE(bow.IsActive());
    EXPECT_EQ(arrow->GetTransform().GetPosition(), bow.GetTransform().GetPosition());
    // AddAttacker gives the template arrow no canvas, so this checks that the arrow got one by the
    // time it was shot.
    EXPECT_EQ(arrow->Get<ArrowS>()->canvasUI, field.ui);
    EXPECT_EQ(field.CountSounds("clipAttack"), 1);

    // With the list empty the archer has no target either, so it shoots no second arrow during the
    // wait.
    field.ui->enemies.clear();  // let it fly on, meeting no one
    // 499 steps are 9.98 s, and one more makes the full 10 s.
    field.world.Steps(499);
    EXPECT_NE(arrow, nullptr);
    field.world.Steps(1);
    EXPECT_EQ(arrow, nullptr);
}

TEST(WarriorWorker, GrowsAMushroomThirtySecondsAfterPlacementAndWaitsForIt) {
    UnitsField field;
    Warrior& worker = field.AddWarrior(EWarriorType::Worker, kPost, {"idle", "work"});
    SceneObject& pickup = field.AddChild(worker, "mushroom", Vector3(0.0f, 2.0f, 0.0f), false);
    MushroomS& mushroom = pickup.Add<MushroomS>();
    // The link goes both ways: the worker shows the mushroom, and the mushroom reaches its worker
    // to restart the count.
    mushroom.warrior = worker;
    worker.mushroomS = mushroom;
    field.Begin();
    const std::int64_t period = 30 * kTicksPerSecond;

    // One tick short of the period, which shows that the mushroom appears neither early nor by
    // rounding.
    field.world.clock().Advance(period - 1);
    field.FixedStep(worker);
    EXPECT_FALSE(pickup.IsActive());
    EXPECT_EQ(CurrentStateAfterStep(*worker.animator), "work");

    field.world.clock().Advance(1);
    field.FixedStep(worker);
    EXPECT_TRUE(pickup.IsActive());
    EXPECT_EQ(CurrentStateAfterStep(*worker.animator), "work") << "still working in the step it shows";

    // Ten more periods pass with the mushroom uncollected. The worker has nothing to do and idles.
    field.world.clock().Advance(10 * period);
    field.FixedStep(worker);
    EXPECT_EQ(CurrentStateAfterStep(*worker.animator), "idle");

    // Collected: the next one comes a full period after the pickup.
    pickup.SetActive(false);
    // Starts the count again from the present clock. Without it the ten periods already waited
    // would bring the next mushroom in the very next step.
    mushroom.RestartWorkTime();
    field.world.clock().Advance(period - 1);
    field.FixedStep(worker);
    EXPECT_FALSE(pickup.IsActive());
    field.world.clock().Advance(1);
    field.FixedStep(worker);
    EXPECT_TRUE(pickup.IsActive());
}

}  // namespace
}  // namespace sg
