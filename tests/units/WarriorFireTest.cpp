// SPDX-License-Identifier: MIT
// The torch girl's errands and the barrels' fire: distances, phases, scorch and fuse
// timers, the blast radius.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "units/UnitsField.h"

namespace sg {
namespace {

using test::CurrentStateAfterStep;
using test::JustAbove;
using test::Pose;
using test::UnitsField;

// Torch girls and barrels are set up on a small field, started by Begin, then placed, posed or lit
// by hand and stepped to see what one decision does. FixedStep runs a single unit and leaves the
// clock alone, so barrel timers can be tested to the tick by advancing the clock in between;
// world.Steps and world.Seconds let everything run together. A girl's home is where she was added,
// and moving her after Begin puts her on an errand without changing it. Barrels ahead of her lie
// at smaller z, so walking out lowers z and going home raises it.
constexpr float kLane = 2.0f;

// The names are the animator states these tests pose her in or expect from her, together with the
// three death states.
Warrior& AddGirl(UnitsField& field, float z) {
    return field.AddWarrior(EWarriorType::GirlTorch, {kLane, 0.0f, z},
                            {"attackTorch", "torchRun", "torchInspect", "idleTorch", "fall", "deadback", "fallback"});
}

float ZOf(const Warrior& warrior) { return warrior.GetTransform().GetPosition().z; }

TEST(WarriorTorchGirl, WalksToTheBarrelUntilOneAwayThenInspects) {
    struct Case {
        float barrelZ;
        bool walks;
    };
    // From z 10 the distances are 1.01, 1.0 and 0.5. Exactly one away already counts as arrived.
    const Case cases[] = {{8.99f, true}, {9.0f, false}, {9.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barrelZ);
        UnitsField field;
        Warrior& girl = AddGirl(field, 10.0f);
        field.AddBarrel({kLane, 0.0f, c.barrelZ});
        field.Begin();
        field.FixedStep(girl);
        const Vector3 at = girl.GetTransform().GetPosition();
        EXPECT_EQ(at.x, kLane);
        if (c.walks) {
            EXPECT_NEAR(at.z, 10.0f - 0.02f, 1e-5f) << "1 unit per second of game time";
            EXPECT_EQ(CurrentStateAfterStep(*girl.animator), "torchRun");
        } else {
            // Compared exactly: while inspecting she must not move at all, not even by a rounding
            // error.
            EXPECT_EQ(at.z, 10.0f);
            EXPECT_EQ(CurrentStateAfterStep(*girl.animator), "torchInspect");
        }
    }
}

// The barrel at z 9 is exactly one away, so walking plays no part and only state and phase decide.
// The phase must be strictly above 0.7, hence the pair of rows at the limit and just past it.
TEST(WarriorTorchGirl, LightsOnlyWhenInspectingPastSevenTenths) {
    struct Case {
        const char* state;
        float phase;
        bool lit;
    };
    const Case cases[] = {
        {"torchRun", 0.9f, false},  // the step of the request still reads the old state
        {"torchInspect", 0.7f, false},
        {"torchInspect", JustAbove(0.7f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.phase));
        UnitsField field;
        Warrior& girl = AddGirl(field, 10.0f);
        Warrior& barrel = field.AddBarrel({kLane, 0.0f, 9.0f});
        field.Begin();
        // Sets state and phase directly, so the step under test reads precisely these values.
        Pose(*girl.animator, c.state, c.phase);
        field.FixedStep(girl);
        EXPECT_EQ(barrel.IsBurning(), c.lit);
    }
}

// Of four barrels only those at 6 and 2 lie ahead, and 6 is the nearer. Once that one burns she
// doesn't go on to the next: a burning nearest barrel means the errand is over.
TEST(WarriorTorchGirl, SeeksOnlyTheNearestBarrelAheadAndGoesHomeWhenItBurns) {
    UnitsField field;
    Warrior& girl = AddGirl(field, 10.0f);
    field.AddBarrel({kLane, 0.0f, 10.0f});  // level with her: ignored
    field.AddBarrel({kLane, 0.0f, 12.0f});  // behind her: ignored
    Warrior& nearer = field.AddBarrel({kLane, 0.0f, 6.0f});
    field.AddBarrel({kLane, 0.0f, 2.0f});
    field.Begin();

    girl.GetTransform().SetPosition({kLane, 0.0f, 8.0f});  // halfway there
    field.FixedStep(girl);
    EXPECT_LT(ZOf(girl), 8.0f);

    nearer.fireEffect->SetActive(true);
    // Put back to 8 so that the expected result is a single step towards home, 8 + 0.02.
    girl.GetTransform().SetPosition({kLane, 0.0f, 8.0f});
    field.FixedStep(girl);
    EXPECT_NEAR(ZOf(girl), 8.02f, 1e-5f) << "home, although an unlit barrel lies beyond";
    EXPECT_EQ(girl.GetTransform().GetPosition().x, kLane);
}

// The creature is 1.5 ahead of her and the barrel 6. Fighting comes before the errand, so she
// neither walks on nor turns home while she has a target.
TEST(WarriorTorchGirl, FightsACreatureOnTheSpotEvenHalfwayToABarrel) {
    UnitsField field;
    Warrior& girl = AddGirl(field, 10.0f);
    field.AddBarrel({kLane, 0.0f, 2.0f});
    EnemyS& enemy = field.AddEnemy({kLane, 0.0f, 6.5f});
    field.Begin();
    girl.GetTransform().SetPosition({kLane, 0.0f, 8.0f});
    // A phase at which the swing lands, so one step is enough to see damage on the creature.
    Pose(*girl.animator, "attackTorch", 0.6f);
    field.FixedStep(girl);
    EXPECT_EQ(ZOf(girl), 8.0f);
    EXPECT_EQ(girl.targetEnemy, &enemy);
    EXPECT_GT(enemy.damage, 0.0f);
}

// The rows are 0, 0.4 and 0.41 from home. The limit is inclusive, and a home at 10 would blur it,
// because 10 - 9.6 in floats isn't exactly 0.4.
TEST(WarriorTorchGirl, SnapsOntoHerCellWithinFourTenths) {
    // Home at z 0.4 so that the distances below are exact floats.
    constexpr float kHome = 0.4f;
    struct Case {
        float z;
        const char* state;
        bool turnedBack;
    };
    const Case cases[] = {
        {kHome, "idleTorch", false},  // exactly home: nothing is moved, not even the rotation
        {0.0f, "idleTorch", true},    // exactly 0.4 away: snapped
        {-0.01f, "torchRun", false},  // farther: walks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        UnitsField field;
        Warrior& girl = AddGirl(field, kHome);
        field.Begin();
        const Quaternion homeRotation = girl.GetTransform().GetRotation();
        // Differs from the rotation at home, which makes it visible whether the step wrote a
        // rotation: a snap restores the one from home, while standing exactly at home leaves this
        // one.
        const Quaternion facingBarrels = YawRotation(180.0f);
        girl.GetTransform().SetPositionAndRotation({kLane, 0.0f, c.z}, facingBarrels);
        field.FixedStep(girl);
        EXPECT_EQ(CurrentStateAfterStep(*girl.animator), c.state);
        if (std::string(c.state) == "torchRun") {
            // Walking home raises z by one step: -0.01 becomes 0.01.
            EXPECT_NEAR(ZOf(girl), c.z + 0.02f, 1e-5f);
            continue;
        }
        EXPECT_EQ(girl.GetTransform().GetPosition(), Vector3(kLane, 0.0f, kHome));
        EXPECT_EQ(girl.GetTransform().GetRotation(), c.turnedBack ? homeRotation : facingBarrels);
    }
}

TEST(WarriorTorchGirl, RunsTheWholeErrandAlongHerLane) {
    UnitsField field;
    Warrior& girl = AddGirl(field, 10.0f);
    Warrior& barrel = field.AddBarrel({kLane, 0.0f, 5.0f});
    // Taken while the barrel exists; after the explosion only this handle may be looked at.
    const Ref<Warrior> barrelRef = barrel;
    field.Begin();
    float nearest = 10.0f;
    bool lit = false;
    // The walk from 10 to 6 takes about 200 steps, and lighting adds some more. The bound keeps a
    // girl who never lights it from looping forever.
    for (int step = 0; step < 1000 && !lit; ++step) {
        field.world.Steps(1);
        nearest = std::min(nearest, ZOf(girl));
        EXPECT_EQ(girl.GetTransform().GetPosition().x, kLane);
        lit = barrel.IsBurning();
    }
    ASSERT_TRUE(lit);
    // The stop is at 6; the margin allows for a last step of 0.02 that passes it slightly.
    EXPECT_GE(nearest, 5.97f) << "she stops one away from it";
    // Covers both things that run side by side after the lighting: the fuse of 3 s and her walk
    // back of 4 units at 1 unit per second.
    field.world.Seconds(6.0);
    EXPECT_EQ(barrelRef, nullptr) << "exploded";
    EXPECT_EQ(girl.GetTransform().GetPosition(), Vector3(kLane, 0.0f, 10.0f));
    EXPECT_EQ(girl.GetTransform().GetRotation(), IdentityRotation());
    EXPECT_EQ(CurrentStateAfterStep(*girl.animator), "idleTorch");
}

// ---------------------------------------------------------------- barrels

constexpr Vector3 kBarrelAt{6.0f, 0.0f, 100.0f};
// A quarter of fire damage gets through: a scorch of 20 counts as 5, the blast of 80 as 20.
constexpr float kFireShare = 1.0f - 0.75f;  // the fixture's fire defence

// The timer starts with the first target and is not restarted when targets come and go. After the
// scorch at half a second, another half passes with nobody near, so the next creature is hit on
// the first step that finds it; a restarted timer would leave it at zero.
TEST(WarriorBarrel, ScorchesEveryHalfSecondFromItsFirstTargetWithoutReset) {
    UnitsField field;
    Warrior& barrel = field.AddBarrel(kBarrelAt);
    EnemyS& first = field.AddEnemy(kBarrelAt - Vector3(0.0f, 0.0f, 1.0f));
    field.Begin();
    barrel.fireEffect->SetActive(true);
    // Moves the clock by an exact number of ticks and then lets the barrel alone decide, so the
    // limit can be tested one tick short and on the spot.
    auto stepAfter = [&](std::int64_t ticks) {
        field.world.clock().Advance(ticks);
        field.FixedStep(barrel);
    };
    const std::int64_t half = kTicksPerSecond / 2;

    stepAfter(0);
    EXPECT_EQ(first.damage, 0.0f) << "the first target starts the timer";
    stepAfter(half - 1);
    EXPECT_EQ(first.damage, 0.0f);
    stepAfter(1);
    EXPECT_FLOAT_EQ(first.damage, 20.0f * kFireShare);

    // Zero energy stops the creature from being a target without removing it from the field.
    first.energy = 0.0f;  // gone for a while; the timer runs on
    stepAfter(half);
    EnemyS& second = field.AddEnemy(kBarrelAt - Vector3(0.0f, 0.0f, 1.5f));
    stepAfter(1);
    EXPECT_FLOAT_EQ(second.damage, 20.0f * kFireShare) << "a newcomer is scorched at once";
}

TEST(WarriorBarrel, ExplodesThreeSecondsAfterItWasFirstSeenBurning) {
    UnitsField field;
    Warrior& barrel = field.AddBarrel(kBarrelAt);
    const Ref<Warrior> barrelRef = barrel;
    const SceneObject& effect = *field.ui->bigExplotion;
    field.Begin();
    field.FixedStep(barrel);
    EXPECT_FALSE(barrel.startFireTime.has_value()) << "unlit: it only chooses a target";

    barrel.fireEffect->SetActive(true);
    // The fuse counts from the first step that sees the fire, not from the moment the effect was
    // switched on.
    field.FixedStep(barrel);
    ASSERT_TRUE(barrel.startFireTime.has_value());
    // One tick short of three seconds: the barrel must still stand and no blast may have been
    // made.
    field.world.clock().Advance(3 * kTicksPerSecond - 1);
    field.FixedStep(barrel);
    EXPECT_NE(barrelRef, nullptr);
    EXPECT_TRUE(field.CopiesOf(effect).empty());

    field.world.clock().Advance(1);
    field.FixedStep(barrel);  // with no creature near at all
    EXPECT_EQ(barrelRef, nullptr);
    EXPECT_TRUE(field.ui->warriors.empty());
    // The blast is a copy of the template effect, so it is found by looking for copies; there must
    // be exactly one, at the barrel's place.
    const auto blasts = field.CopiesOf(effect);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_TRUE(blasts[0]->IsActive());
    EXPECT_EQ(blasts[0]->GetTransform().GetPosition(), kBarrelAt);
    const Ref<SceneObject> blast = *blasts[0];
    // 149 steps of 0.02 s make 2.98 s; the next one reaches 3.0 and removes the effect.
    field.world.Steps(149);
    EXPECT_NE(blast, nullptr);
    field.world.Steps(1);
    EXPECT_EQ(blast, nullptr) << "the effect goes 3.0 seconds of game time later";
}

// Distance is measured across lanes as well as along them, and the limit of 5 is exclusive: 3 and
// 4 make exactly 5 and miss, while 3 and 3.99 make about 4.99 and hit.
TEST(WarriorBarrel, BlastHitsLivingCreaturesStrictlyWithinFiveInAnyLane) {
    struct Case {
        Vector3 at;
        float energy;
        bool hit;
    };
    const Case cases[] = {
        {kBarrelAt + Vector3(0.0f, 0.0f, -3.0f), 100.0f, true},
        {kBarrelAt + Vector3(2.0f, 0.0f, 0.0f), 100.0f, true},      // the next lane
        {kBarrelAt + Vector3(0.0f, 0.0f, -5.0f), 100.0f, false},    // exactly 5.0
        {kBarrelAt + Vector3(3.0f, 0.0f, -4.0f), 100.0f, false},    // exactly 5.0, across lanes
        {kBarrelAt + Vector3(3.0f, 0.0f, -3.99f), 100.0f, true},
        {kBarrelAt + Vector3(0.0f, 0.0f, 3.0f), 0.0f, false},       // dying
    };
    UnitsField field;
    Warrior& barrel = field.AddBarrel(kBarrelAt);
    std::vector<EnemyS*> enemies;
    // Keeps the creatures in the order of the table, so that one index serves both in the checks.
    for (const Case& c : cases) enemies.push_back(&field.AddEnemy(c.at, c.energy));
    field.Begin();
    barrel.fireEffect->SetActive(true);
    // This step only starts the fuse; the clock then jumps the full three seconds, and the second
    // step explodes.
    field.FixedStep(barrel);
    field.world.clock().Advance(3 * kTicksPerSecond);
    field.FixedStep(barrel);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(i);
        // A hit is exactly 80 * 0.25 = 20, which leaves no room for a scorch of 5 on top in the
        // step that explodes.
        EXPECT_FLOAT_EQ(enemies[i]->damage, cases[i].hit ? 80.0f * kFireShare : 0.0f);
        EXPECT_EQ(enemies[i]->flameEffect->IsActive(), cases[i].hit);
    }
}

// Unlit, a paw blow of 40 loses a tenth to the barrel's defence and leaves 100 - 36 = 64. Burning,
// energy stays at 100, yet the bar appears in both cases and shows the energy as it then stands.
TEST(WarriorBarrel, BurningShowsBlowsWithoutLosingEnergy) {
    for (bool burning : {false, true}) {
        SCOPED_TRACE(burning);
        UnitsField field;
        Warrior& barrel = field.AddBarrel(kBarrelAt);
        // Has to be set before Begin, so that the barrel has a template when its bar is made.
        barrel.energyBar = *field.barTemplate;
        field.Begin();
        barrel.fireEffect->SetActive(burning);
        barrel.Damage(40.0f, EDamageType::Paw);
        field.FixedStep(barrel);
        const float expected = burning ? 100.0f : 100.0f - 40.0f * (1.0f - 0.1f);
        EXPECT_FLOAT_EQ(barrel.energy, expected);
        ASSERT_NE(barrel.simpleBarEnergy, nullptr);
        EXPECT_TRUE(barrel.simpleBarEnergy->GetObject().IsActive());
        EXPECT_FLOAT_EQ(barrel.simpleBarEnergy->fillBar->GetCurrent(), expected);
    }
}

}  // namespace
}  // namespace sg
