// SPDX-License-Identifier: MIT
// The cannon battery: the video buttons, the question, the shot, the rolling ball and
// the cannon's hiding after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"

namespace sg::test {
namespace {

// Plays the cannons of a running battle through clicks, shots and video rewards, and checks the
// outcome after a counted number of fixed steps, fifty to the second. A shot sets the cannon's
// fireTime and puts a ball into the world as a root object of its own. From there the two run
// apart: the cannon hides when its five seconds are over, while the ball rolls down its lane,
// damages the creatures it reaches and expires later. A battle must have been started before a
// cannon can be asked for, which the fixture's constructor sees to.
class CannonFixture : public BattleFixture {
public:
    CannonFixture() { StartOpenBattle(); }

    // The cannon is looked up on each call, so after another battle starts the same index gives a
    // new cannon, and a reference kept from before is no longer valid.
    [[nodiscard]] Cannon& At(std::size_t index) const { return *ui->cannons[index]; }
    void Fire(std::size_t index) {
        // The event frame does not move the ball: right after Fire it still stands at its starting
        // point.
        world->RunEventFrame([&] { At(index).FireGun(); });
    }
    // The balls in flight.
    [[nodiscard]] std::vector<CannonGun*> Balls() {
        std::vector<CannonGun*> balls;
        for (SceneObject* root : world.world().GetRoots())
            if (auto* ball = root->Get<CannonGun>(); ball && root->IsActiveInTree()) balls.push_back(ball);
        return balls;
    }
    // An empty reference, or one whose button was destroyed, counts as not shown and is not
    // followed.
    [[nodiscard]] static bool IsShown(const Ref<Button>& button) { return button && button->GetObject().IsActiveInTree(); }
};

TEST(Cannon, StartPlacesItsButtonByIndexInTheBattleScreen) {
    CannonFixture f;
    ASSERT_EQ(f.ui->cannons.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Cannon& cannon = f.At(i);
        ASSERT_TRUE(CannonFixture::IsShown(cannon.button)) << i;
        const SceneObject& button = cannon.button->GetObject();
        EXPECT_EQ(button.GetName(), "cannonButton" + std::to_string(i));
        EXPECT_EQ(button.GetParent(), f.ui->pnlGame.Get());
        EXPECT_EQ(cannon.audioSource.Get(), cannon.Get<AudioSource>());
    }
    const Vector3 ball0 = f.At(0).cannonGun->GetTransform().GetPosition();
    const Vector3 at0 = f.camera->WorldToScreen(ball0);
    EXPECT_EQ(f.At(0).button->GetTransform().GetPosition(), Vector3(at0.x, at0.y, 0.0f));

    const Vector3 ball3 = f.At(3).cannonGun->GetTransform().GetPosition();
    // The place depends on the index: cannon 0 has its button right on the ball's screen point,
    // cannon 3 on a point 0.3 higher and 1.5 further along z, shifted in the world before the
    // projection.
    const Vector3 at3 = f.camera->WorldToScreen(ball3 + Vector3(0.0f, 0.3f, 1.5f));
    const Vector3 placed3 = f.At(3).button->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(placed3.x, at3.x);
    EXPECT_FLOAT_EQ(placed3.y, at3.y);
}

TEST(Cannon, ACannonHiddenBeforeItStartsNeverMakesItsButton) {
    BattleFixture f;
    f.world->RunEventFrame([&] {
        f.ui->StartBattle(EWarType::Battle);
        // Hiding in the same frame that creates the cannon makes it inactive before its start,
        // which is where the button is made. Cannon 2, left alone, shows that the five steps are
        // enough for a button to appear.
        f.ui->cannons[1]->Hide();
    });
    f.Steps(5);
    EXPECT_FALSE(f.ui->cannons[1]->button);
    EXPECT_FALSE(f.ui->cannons[1]->GetObject().IsActive());
    EXPECT_TRUE(f.ui->cannons[2]->button);
}

TEST(Cannon, ItsButtonAsksTheCannonQuestionForItself) {
    CannonFixture f;
    f.Click(f.At(1).button);
    EXPECT_EQ(f.ui->cannon.Get(), &f.At(1));
    EXPECT_EQ(f.ui->messageType, EMessageType::CANNONGUN);
    // The second click comes while the first question is open and simply replaces the asked
    // cannon; asking uses up neither button.
    f.Click(f.At(3).button);
    EXPECT_EQ(f.ui->cannon.Get(), &f.At(3));
    EXPECT_TRUE(CannonFixture::IsShown(f.At(1).button));
}

TEST(Cannon, HideButtonKeepsTheCannonHideTakesBoth) {
    CannonFixture f;
    f.At(0).HideButton();
    EXPECT_FALSE(CannonFixture::IsShown(f.At(0).button));
    EXPECT_TRUE(f.At(0).GetObject().IsActive());
    f.At(1).Hide();
    EXPECT_FALSE(CannonFixture::IsShown(f.At(1).button));
    EXPECT_FALSE(f.At(1).GetObject().IsActive());
}

TEST(Cannon, ANewBattleDestroysTheCannonsWithTheirButtons) {
    CannonFixture f;
    // References are kept instead of plain pointers because they turn false once their object is
    // destroyed, which is what the test reads below.
    const Ref<Cannon> old = f.ui->cannons[2];
    const Ref<Button> oldButton = old->button;
    f.StartOpenBattle();
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldButton);
    ASSERT_EQ(f.ui->cannons.size(), 5u);
    EXPECT_TRUE(CannonFixture::IsShown(f.ui->cannons[2]->button));
}

TEST(Cannon, FireGunPlaysTheSoundAndRollsABallFromTheTemplate) {
    CannonFixture f;
    f.At(2).audioSource->clip = std::make_shared<AudioClip>(AudioClip{"cannonShot", 22050, {0}});
    f.Fire(2);
    ASSERT_FALSE(f.Sounds().empty());
    EXPECT_EQ(f.Sounds().back(), "cannonShot");
    const std::vector<CannonGun*> balls = f.Balls();
    ASSERT_EQ(balls.size(), 1u);
    const Vector3 start = f.At(2).cannonGun->GetTransform().GetPosition();
    EXPECT_EQ(balls[0]->GetTransform().GetPosition(), start);
    EXPECT_FALSE(f.At(2).cannonGun->GetObject().IsActive());  // the template stays put

    f.Steps(50);  // one second: 3 units towards the spawn side, x untouched
    const Vector3 now = balls[0]->GetTransform().GetPosition();
    EXPECT_EQ(now.x, start.x);
    // Fifty steps of 0.06 add up to 3 units with some rounding, hence the tolerance; x must stay
    // exact, as lanes are compared by equality.
    EXPECT_NEAR(now.z, start.z - 3.0f, 1e-3f);
}

TEST(Cannon, TheCannonHidesFiveSecondsAfterTheShotAndTheBallExpiresAfterFifteen) {
    CannonFixture f;
    f.Fire(0);
    const Ref<CannonGun> ball = *f.Balls().front();
    // 249 steps are 4.98 seconds, so the cannon is still there; step 250 makes it five.
    f.Steps(249);
    EXPECT_TRUE(f.At(0).GetObject().IsActive());
    f.Steps(1);
    EXPECT_FALSE(f.At(0).GetObject().IsActive());
    EXPECT_FALSE(CannonFixture::IsShown(f.At(0).button));
    EXPECT_FALSE(f.At(0).fireTime.has_value());
    // The ball's time also runs from the shot: 250 + 499 = 749 steps leave it alive, and step 750
    // completes fifteen seconds. It goes on after its cannon is hidden.
    f.Steps(499);
    EXPECT_TRUE(ball);
    f.Steps(1);
    EXPECT_FALSE(ball);
}

TEST(Cannon, ASecondShotFiresAnotherBallAndRestartsTheFiveSeconds) {
    CannonFixture f;
    f.Fire(4);
    f.Steps(200);
    f.Fire(4);
    EXPECT_EQ(f.Balls().size(), 2u);
    // The first shot alone would hide the cannon at step 250. Here 200 + 249 = 449 steps have
    // passed and it still stands, so the time counts from the second shot.
    f.Steps(249);
    EXPECT_TRUE(f.At(4).GetObject().IsActive());
    f.Steps(1);
    EXPECT_FALSE(f.At(4).GetObject().IsActive());
}

TEST(Cannon, TheBallKillsEveryCreatureOfItsLaneThatItPassesAndNoOther) {
    CannonFixture f;
    const float lane = RowX(3);
    std::vector<Ref<EnemyS>> column{f.SpawnEnemy(lane, 200.0f), f.SpawnEnemy(lane, 201.0f), f.SpawnEnemy(lane, 202.0f)};
    const Ref<EnemyS> beside = f.SpawnEnemy(RowX(4), 201.0f);
    f.Steps(1);
    // Cannon indexes start at 0 and rows at 1, so cannon 2 shoots along row 3. In 150 steps its
    // ball covers 9 units, enough to pass the whole column.
    f.Fire(2);
    f.Steps(150);
    for (const Ref<EnemyS>& enemy : column) {
        // A killed creature must still exist after these three seconds, or its energy could not be
        // read.
        ASSERT_TRUE(enemy);
        EXPECT_LE(enemy->energy, 0.0f);
    }
    EXPECT_EQ(beside->energy, 100.0f);
    EXPECT_EQ(beside->damage, 0.0f);
}

TEST(Cannon, TheBallDealsTenThousandArrowDamageOnEveryStepInReach) {
    CannonFixture f;
    // The creature steps before the ball, so after each step the ball's blow is pending.
    const Vector3 at = f.At(0).cannonGun->GetTransform().GetPosition();
    EnemyS& enemy = f.SpawnEnemy(at.x, at.z - 1.0f);
    // Enough energy to outlast several blows, so that each one can be measured.
    enemy.energy = 1e6f;
    enemy.defenseRateForArrow = 0.1f;
    f.Steps(1);
    f.Fire(0);
    f.Steps(1);
    // 10000 less the tenth that the arrow defence takes off: 10000 * (1 - 0.1) = 9000.
    EXPECT_FLOAT_EQ(enemy.damage, 9000.0f);
    const float energy = enemy.energy;
    f.Steps(1);
    // The pending blow was taken from the energy and a new one set in its place; had blows piled
    // up, this would be 18000.
    EXPECT_FLOAT_EQ(enemy.damage, 9000.0f);
    EXPECT_FLOAT_EQ(energy - enemy.energy, 9000.0f);

    f.Steps(60);  // long past: the ball rolls on, the creature walks on
    EXPECT_EQ(enemy.damage, 0.0f);
}

TEST(Cannon, AVideoRewardFiresTheAskedCannonUnlessItIsGone) {
    CannonFixture f;
    f.Click(f.At(1).button);
    // Sends the reward to the asked cannon instead of paying it out as gold.
    f.ui->isVideoForGold = false;
    f.world->RunEventFrame([&] { f.ui->AdsScript_OnRewardedVideo(nullptr); });
    EXPECT_EQ(f.Balls().size(), 1u);
    EXPECT_TRUE(f.At(1).fireTime.has_value());

    f.StartOpenBattle();  // the asked cannon is destroyed with its battle
    const int mushrooms = f.ui->countMushroom;
    f.world->RunEventFrame([&] { f.ui->AdsScript_OnRewardedVideo(nullptr); });
    // No second ball joins the first, and the unchanged mushrooms show that the reward is not
    // turned into gold either.
    EXPECT_EQ(f.Balls().size(), 1u);
    EXPECT_EQ(f.ui->countMushroom, mushrooms);
}

}  // namespace
}  // namespace sg::test
