// SPDX-License-Identifier: MIT
// A creature's step: blows received, its bar, walking to the lose line, the attack
// cycle and its latch, death, sinking and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "battle/BattleFixture.h"
#include "platform/Math.h"

namespace sg {
namespace {

using test::BattleFixture;

// Runs creatures through the battle fixture in fixed steps and checks what each step leaves
// behind. Typically a test spawns units, runs one step so that they start, changes fields or calls
// Damage, and steps again, since a blow is only stored until the creature's own step applies it.
// Timed effects are counted in steps of 0.02 s or by moving the clock directly. Most attack tests
// build a Duel, which moves the animation phase through AdvancePhase so that a step reads an exact
// value.
constexpr float kLane = 6.0f;
constexpr int kStepsPerSecond = 50;
const float kInf = std::numeric_limits<float>::infinity();

// A missing name records a failure but does not stop the test: the caller gets the first state and
// goes on. The animator must have at least one state.
AnimationState& StateNamed(Animator& animator, std::string_view name) {
    for (AnimationState& state : animator.states)
        if (state.name == name) return state;
    ADD_FAILURE() << "no state " << name;
    return animator.states.front();
}

// Moves the current state's normalized time on by `delta` without a fixed step.
void AdvancePhase(Animator& animator, float delta) {
    AnimationState& state = StateNamed(animator, animator.CurrentState().name);
    const float length = state.length;
    // Normalized time moves by seconds over length, so with a length of 1 the delta is the phase
    // change itself. The old length goes back afterwards, which keeps an endless clip endless.
    state.length = 1.0f;
    animator.Advance(delta);
    state.length = length;
}

// ---------------------------------------------------------------- blows received

TEST(EnemyS, DamageRuleWeakensEachKindByItsOwnRate) {
    struct Case {
        EDamageType kind;
        float expected;  // of a blow of 100
    };
    // Each expected value is 100 * (1 - rate), so an ax at 0.2 leaves 80. The values 7 and -1
    // match no rate and count in full.
    const Case cases[] = {
        {EDamageType::Ax, 80.0f},        {EDamageType::Paw, 100.0f},  // a paw counts in full
        {EDamageType::Arrow, 70.0f},     {EDamageType::Knife, 60.0f},
        {EDamageType::Rifle, 50.0f},     {EDamageType::GirlTorch, 40.0f},
        {EDamageType::Fire, 25.0f},      {static_cast<EDamageType>(7), 100.0f},
        {static_cast<EDamageType>(-1), 100.0f},
    };
    for (const Case& c : cases) {
        BattleFixture f;
        EnemyS& enemy = f.SpawnEnemy(kLane, 180.0f);
        // If this rate were applied, a paw's blow of 100 would leave 10 instead of the expected
        // 100.
        enemy.defenseRateForPaw = 0.9f;
        enemy.defenseRateForAx = 0.2f;
        enemy.defenseRateForArrow = 0.3f;
        enemy.defenseRateForKnife = 0.4f;
        enemy.defenseRateForRifle = 0.5f;
        enemy.defenseRateForGirlTorch = 0.6f;
        enemy.defenseRateForFires = 0.75f;
        enemy.Damage(100.0f, c.kind);
        EXPECT_NEAR(enemy.damage, c.expected, 1e-4f) << "kind " << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(enemy.energy, 100.0f);  // nothing happens until its own step
    }
}

TEST(EnemyS, BlowsBetweenStepsAreAppliedTogetherAndShowTheBar) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 180.0f);
    f.Steps(1);
    ASSERT_TRUE(enemy.simpleBarEnergy);
    EXPECT_FALSE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_EQ(enemy.simpleBarEnergy->GetObject().GetParent(), f.ui->pnlBase.Get());

    // The three blows add up to 60 in the pending damage. One step takes the sum from 100, leaving
    // 40, and sets the pending damage back to 0.
    enemy.Damage(10.0f, EDamageType::Paw);
    enemy.Damage(20.0f, EDamageType::Paw);
    enemy.Damage(30.0f, EDamageType::Paw);
    f.Steps(1);
    EXPECT_FLOAT_EQ(enemy.energy, 40.0f);
    EXPECT_EQ(enemy.damage, 0.0f);
    EXPECT_TRUE(enemy.dtDamage.has_value());
    EXPECT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_FLOAT_EQ(enemy.simpleBarEnergy->fillBar->GetCurrent(), 40.0f);
    EXPECT_FLOAT_EQ(enemy.simpleBarEnergy->fillBar->GetMaximum(), 100.0f);
}

TEST(EnemyS, ABlowOfExactlyTheRemainingEnergyKills) {
    struct Case {
        float blow;
        bool dies;
    };
    // The float just below 30 leaves about 0.000002 of energy, which is still above 0, so that
    // creature lives. The blow of 31 overshoots and shows that the energy stops at 0.
    const Case cases[] = {{30.0f, true}, {31.0f, true}, {std::nextafter(30.0f, 0.0f), false}};
    for (const Case& c : cases) {
        BattleFixture f;
        EnemyS& enemy = f.SpawnEnemy(kLane, 180.0f);
        f.Steps(1);
        enemy.energy = 30.0f;
        enemy.Damage(c.blow, EDamageType::Paw);
        f.Steps(1);
        EXPECT_EQ(enemy.energy <= 0.0f, c.dies) << "blow " << c.blow;
        if (!c.dies) continue;
        EXPECT_EQ(enemy.energy, 0.0f);  // never below 0
        EXPECT_TRUE(enemy.dtDead.has_value());
        EXPECT_FALSE(enemy.simpleBarEnergy) << "the bar is destroyed at death";
        EXPECT_EQ(enemy.animator->CurrentState().name, "die");
    }
}

TEST(EnemyS, BarHidesAtTheFirstStepThreeSecondsAfterTheLastDamage) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 180.0f);
    f.Steps(1);
    enemy.Damage(1.0f, EDamageType::Paw);
    f.Steps(1);
    ASSERT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());

    f.Steps(3 * kStepsPerSecond - 1);  // 2.98 s of wall clock since the blow
    EXPECT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_TRUE(enemy.dtDamage.has_value());
    f.Steps(1);  // 3.00 s
    EXPECT_FALSE(enemy.simpleBarEnergy->GetObject().IsActive());
    EXPECT_FALSE(enemy.dtDamage.has_value());

    // The timer is the wall clock: a frozen battle catches up on its first step.
    enemy.Damage(1.0f, EDamageType::Paw);
    f.Steps(1);
    f.world->GetTime().SetScale(0.0f);
    // These steps take 4 s of wall clock, longer than the bar's 3 s, but at scale 0 the creature's
    // own step does not run, so nothing hides the bar yet.
    f.Steps(200);
    EXPECT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());
    f.world->GetTime().SetScale(1.0f);
    f.Steps(1);
    EXPECT_FALSE(enemy.simpleBarEnergy->GetObject().IsActive());
}

// ---------------------------------------------------------------- walking

TEST(EnemyS, WalksHalfAUnitPerSecondTowardsPlusZInItsLane) {
    // Facing +z, and turned about the vertical axis to face -z: both walk towards +z,
    // since the unit's forward direction is taken again in its own frame.
    for (const float yaw : {0.0f, 180.0f}) {
        BattleFixture f;
        EnemyS& enemy = f.SpawnEnemy(kLane, 180.0f);
        enemy.GetTransform().SetRotation(YawRotation(yaw));
        f.Steps(1 + 2 * kStepsPerSecond);  // the first step starts it and walks too
        const Vector3 position = enemy.GetTransform().GetPosition();
        // 101 steps of 0.02 s are 2.02 s, so at 0.5 per second both creatures end near z 181.01.
        EXPECT_NEAR(position.z, 180.0f + 0.5f * (2.0f + 0.02f), 1e-3f) << "yaw " << yaw;
        // Compared exactly, because lanes are matched by equal x: even a tiny sideways drift from
        // the turned rotation would take the creature out of its lane.
        EXPECT_EQ(position.x, kLane) << "yaw " << yaw;
        EXPECT_EQ(position.y, 0.0f);
        EXPECT_EQ(enemy.animator->CurrentState().name, "walk");
    }
}

TEST(EnemyS, BarFollowsTheWalkerAlongTheWorldAxes) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 190.0f);
    enemy.GetTransform().SetRotation(YawRotation(180.0f));  // its own axes differ from the world's
    auto expectOverTheWalker = [&](const char* when) {
        // The offsets are added to the position without turning them. In the frame of this
        // creature, which is turned by 180 degrees, energyLeft would point the other way along z
        // and the bar would stand on the wrong side.
        const Vector3 anchor = enemy.GetTransform().GetPosition() + Vector3{0.0f, enemy.energyHeight, enemy.energyLeft};
        const Vector3 expected = f.camera->WorldToScreen(anchor);
        const Vector3 bar = enemy.simpleBarEnergy->GetTransform().GetPosition();
        EXPECT_NEAR(bar.x, expected.x, 1e-3f) << when;
        EXPECT_NEAR(bar.y, expected.y, 1e-3f) << when;
    };
    // Hidden while it walks the first ten steps; shown by a blow, it stands over the walker.
    f.Steps(10);
    enemy.Damage(1.0f, EDamageType::Paw);
    f.Steps(1);
    ASSERT_TRUE(enemy.simpleBarEnergy->GetObject().IsActive());
    expectOverTheWalker("when shown");
    f.Steps(10);
    expectOverTheWalker("while shown");
}

TEST(EnemyS, LosesOnlyOnceStrictlyPastTheLoseLineWhileWalking) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 206.0f);
    f.Steps(1);
    const float move = EnemyS::kWalkSpeed * Time::fixedStep;
    const float start = EnemyS::kLoseLineZ - move;
    // Guards the set-up: taking one step's move off the line and adding it back must round to the
    // line itself, or the next step would miss the exact boundary.
    ASSERT_EQ(start + move, EnemyS::kLoseLineZ);
    enemy.GetTransform().SetPosition({kLane, 0.0f, start});

    f.Steps(1);
    EXPECT_EQ(enemy.GetTransform().GetPosition().z, EnemyS::kLoseLineZ);
    EXPECT_FALSE(f.ui->isLost) << "exactly on the line is not past it";
    EXPECT_EQ(f.world->GetTime().GetScale(), 1.0f);

    // One more step of 0.5 * 0.02 = 0.01 takes the creature past the line. The loss also freezes
    // the battle by setting the time scale to 0.
    f.Steps(1);
    EXPECT_TRUE(f.ui->isLost);
    EXPECT_EQ(f.world->GetTime().GetScale(), 0.0f);
    EXPECT_EQ(f.ui->messageType, EMessageType::LOST);
    EXPECT_TRUE(f.ui->IsMessageShown());
}

TEST(EnemyS, AFighterOrABodyPastTheLineDoesNotLose) {
    BattleFixture f;
    EnemyS& fighter = f.SpawnEnemy(kLane, 208.0f);
    // The huge energy keeps the defender standing for all 50 steps. If it fell, the creature would
    // walk on past the line and lose the game.
    f.PlaceWarrior(kLane, 207.5f).energy = 1e6f;
    f.SpawnEnemy(4.0f, 209.0f).energy = 0.0f;
    f.Steps(50);
    EXPECT_FALSE(f.ui->isLost);
    EXPECT_EQ(fighter.GetTransform().GetPosition().z, 208.0f) << "a fighter stands still";
}

// ---------------------------------------------------------------- attacking

// An enemy at z 195 fighting a fence at z 196 in its lane; the attack clips are made
// endless so that only the test moves the phase.
struct Duel {
    BattleFixture f;
    // Plain pointers to units that live in the fixture's world. They are not cleared when a unit
    // is destroyed, so a test must not use them after that.
    EnemyS* enemy = nullptr;
    Warrior* fence = nullptr;

    Duel() {
        enemy = &f.SpawnEnemy(kLane, 195.0f);
        fence = &f.PlaceWarrior(kLane, 196.0f);
        // Enough energy for 500 blows of 20, so the fence outlasts every duel and each blow can be
        // counted from what is missing.
        fence->energy = 10000.0f;
        fence->defenseRateForPaw = 0.2f;  // a blow of 25 lands as 20
        f.Steps(1);                       // starts both; the enemy asks for an attack state
        EXPECT_TRUE(enemy->IsAttack());
        EXPECT_EQ(enemy->animator->CurrentState().normalizedTime, 0.0f);
        // Both states are stretched because the enemy picks one at random. A step of 0.02 s over
        // an infinite length adds nothing to the phase, which is still 0 here, so later phases are
        // exact sums of the deltas given to StepAt.
        StateNamed(*enemy->animator, "Attack(2)").length = kInf;
        StateNamed(*enemy->animator, "Attack(3)").length = kInf;
    }
    // The enemy reads the phase at `delta` further on in its next step.
    void StepAt(float delta) {
        AdvancePhase(*enemy->animator, delta);
        f.Steps(1);
    }
    // Each blow takes 20, so an energy of 9960 reads as 2 blows. Rounding to the nearest whole
    // number absorbs float error.
    [[nodiscard]] int Blows() const { return static_cast<int>(std::lround((10000.0f - fence->energy) / 20.0f)); }
};

TEST(EnemyS, AttackThresholdsAreStrict) {
    struct Case {
        bool firedBefore;
        float phase;
        int blows;
        bool firedAfter;
    };
    // A clear latch strikes only above 0.5, and a set latch clears only below 0.3. A phase between
    // the two, such as 0.4, leaves the latch as it was.
    const Case cases[] = {
        {false, 0.5f, 0, false},
        {false, std::nextafter(0.5f, 1.0f), 1, true},
        {true, 0.9f, 0, true},
        {true, 0.3f, 0, true},
        {true, std::nextafter(0.3f, 0.0f), 0, false},
        {false, 0.4f, 0, false},
    };
    for (const Case& c : cases) {
        // A new duel for each case starts at phase 0, so the delta passed to StepAt is the phase
        // itself.
        Duel duel;
        duel.enemy->isFired = c.firedBefore;
        duel.StepAt(c.phase);
        EXPECT_EQ(duel.Blows(), c.blows) << "phase " << c.phase;
        EXPECT_EQ(duel.enemy->isFired, c.firedAfter) << "phase " << c.phase;
    }
}

TEST(EnemyS, OneBlowPerCycleReArmedOnlyBelowThePointThree) {
    Duel duel;
    struct Read {
        float delta;  // normalized time moved on before the step reads it
        int blowsSoFar;
    };
    // Phases read: .625 .75 .875, then .375 (a wrap that never fell below .3), .625,
    // then .25 re-arms, .625 strikes again, .875.
    const Read reads[] = {{0.625f, 1}, {0.125f, 1}, {0.125f, 1}, {0.5f, 1}, {0.25f, 1},
                          {0.625f, 1}, {0.375f, 2}, {0.25f, 2}};
    int i = 0;
    for (const Read& read : reads) {
        // The deltas are multiples of 1/8, so their sum has no rounding error. It runs on past 1:
        // the fourth read stands at 1.375, and the step compares the fraction .375.
        duel.StepAt(read.delta);
        EXPECT_EQ(duel.Blows(), read.blowsSoFar) << "read " << i;
        ++i;
    }
    EXPECT_EQ(duel.enemy->GetTransform().GetPosition().z, 195.0f) << "a fighter does not walk";
}

TEST(EnemyS, StrikesOncePerClipCycleOnTheEngineClock) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 195.0f);
    Warrior& fence = f.PlaceWarrior(kLane, 196.0f);
    fence.energy = 10000.0f;
    fence.defenseRateForPaw = 0.0f;
    // After the starting step come 5 s, in which the one-second clip passes 0.5 five times. With a
    // paw rate of 0 each blow lands in full.
    f.Steps(1 + 5 * kStepsPerSecond);  // one-second attack clips
    EXPECT_FLOAT_EQ(fence.energy, 10000.0f - 5 * EnemyS::kBlow);
    EXPECT_TRUE(enemy.IsAttack());
}

TEST(EnemyS, ChoosesEitherAttackStateAtRandom) {
    std::set<std::string> seen;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        BattleFixture f;
        // Seeded before the step in which the enemy picks its attack, so every run repeats the
        // same picks. Each seed gives one pick, and the sixteen together must reach both states
        // and no other.
        f.world->GetRandom().Seed(seed);
        EnemyS& enemy = f.SpawnEnemy(kLane, 195.0f);
        f.PlaceWarrior(kLane, 196.0f);
        f.Steps(1);
        seen.insert(std::string(enemy.animator->CurrentState().name));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Attack(2)", "Attack(3)"}));
}

TEST(EnemyS, AnEnemyKilledInAStepDoesNotStrikeInIt) {
    for (const bool lethal : {false, true}) {
        Duel duel;
        // The light blow is the control: it shows that phase 0.75 does strike. The lethal one
        // takes all 100 energy, and no blow follows because the step applies damage before it
        // attacks.
        duel.enemy->Damage(lethal ? 100.0f : 1.0f, EDamageType::Paw);
        duel.StepAt(0.75f);
        EXPECT_EQ(duel.Blows(), lethal ? 0 : 1) << (lethal ? "lethal" : "light") << " blow";
    }
}

TEST(EnemyS, ResumesWalkingWhenItsTargetLeavesTheList) {
    Duel duel;
    duel.f.ui->RemoveWarrior(*duel.fence);
    // One step is enough, since the enemy looks for its target again in each step and walks in the
    // same step when it finds none.
    duel.f.Steps(1);
    EXPECT_GT(duel.enemy->GetTransform().GetPosition().z, 195.0f);
}

// ---------------------------------------------------------------- death

TEST(EnemyS, DeadEnemySinksAndLeavesSixSecondsAfterItsDeath) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 185.0f);
    f.Steps(1);
    enemy.Damage(1000.0f, EDamageType::Paw);
    f.Steps(1);  // dies
    ASSERT_EQ(enemy.energy, 0.0f);
    // A Ref turns null when its object is destroyed, so it can be tested after the removal, when
    // the plain reference may no longer be used.
    const Ref<EnemyS> handle(enemy);
    const float z = enemy.GetTransform().GetPosition().z;

    enemy.Damage(5.0f, EDamageType::Paw);  // after death: never applied
    f.Steps(6 * kStepsPerSecond - 1);      // 5.98 s
    ASSERT_TRUE(handle);
    EXPECT_EQ(f.ui->enemies.size(), 1u);
    EXPECT_EQ(enemy.energy, 0.0f);
    EXPECT_FALSE(enemy.simpleBarEnergy);
    EXPECT_EQ(enemy.GetTransform().GetPosition().z, z) << "a body does not walk";
    // 299 steps at 0.1 per second sink the body by 0.598. The step in which it dies adds no
    // sinking: its extra 0.002 would exceed the tolerance.
    EXPECT_NEAR(enemy.GetTransform().GetPosition().y, -0.1f * 5.98f, 1e-3f);

    f.Steps(1);  // 6.00 s
    EXPECT_TRUE(f.ui->enemies.empty());
    EXPECT_FALSE(handle);
}

TEST(EnemyS, RemovalRunsOnTheWallClock) {
    BattleFixture f;
    EnemyS& enemy = f.SpawnEnemy(kLane, 185.0f);
    f.Steps(1);
    enemy.Damage(1000.0f, EDamageType::Paw);
    f.Steps(1);
    const Ref<EnemyS> handle(enemy);
    // The clock jumps with no steps in between, so a removal timed by counting steps or adding up
    // step times would still be far off.
    f.world.clock().Advance(6 * kTicksPerSecond - Time::kStepTicks);  // with the next step: 6.0 s
    f.Steps(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(f.ui->enemies.empty());
}

TEST(EnemyS, DestroyTakesTheBarAndTheUnitAndLeavesTheList) {
    for (const bool barGone : {false, true}) {
        BattleFixture f;
        EnemyS& enemy = f.SpawnEnemy(kLane, 185.0f);
        f.Steps(1);
        const Ref<SceneObject> bar(enemy.simpleBarEnergy->GetObject());
        // In the second round the bar is already gone when Destroy runs, and the unit must still
        // be destroyed.
        if (barGone) f.world->Destroy(*bar);
        const Ref<EnemyS> handle(enemy);
        enemy.Destroy();
        EXPECT_FALSE(bar);
        EXPECT_FALSE(handle);
        EXPECT_EQ(f.ui->enemies.size(), 1u) << "the list is the caller's to empty";
        // The list still has an entry for the destroyed creature, and a whole battle step must get
        // through with it there.
        f.Steps(1);
    }
}

TEST(EnemyS, FlameEffectIsShownWhenThereIsOne) {
    BattleFixture f;
    EnemyS& plain = f.SpawnEnemy(kLane, 185.0f);
    plain.AddFlameEffect();  // none: nothing happens

    SceneObject& flame = f.world->CreateObject("flame", &f.ui->reptile->GetObject());
    flame.SetActive(false);
    // Set before spawning, because the creature is copied from this template. The copy's
    // flameEffect must then lead to its own flame; if it still led to this one, AddFlameEffect
    // would light the template.
    f.ui->reptile->flameEffect = flame;
    EnemyS& burning = f.SpawnEnemy(f.ui->reptile, kLane, 186.0f);
    ASSERT_TRUE(burning.flameEffect);
    EXPECT_FALSE(burning.flameEffect->IsActive());
    burning.AddFlameEffect();
    EXPECT_TRUE(burning.flameEffect->IsActive());
    EXPECT_FALSE(flame.IsActive()) << "the template's flame stays out";
}

}  // namespace
}  // namespace sg
