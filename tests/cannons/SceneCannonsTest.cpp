// SPDX-License-Identifier: MIT
// The scene's cannon battery: one template per lane, inactive, with its ball in the
// lane and facing along it, its firing sound, and video buttons placed on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "common/TestWorld.h"
#include "platform/SceneObject.h"
#include "platform/ads/ScriptedAds.h"
#include "scene/DefaultScene.h"

namespace sg::test {
namespace {

// Builds the default scene in a headless world and follows its cannons from template to copy to
// battle. The templates are checked as the scene leaves them, then one is copied by hand to see
// which references move with the copy, and last a battle makes its own set with buttons. The
// fixture resets the controller class and sets the ads before it builds the scene, and runs one
// event frame before a test looks at it.
class SceneFixture {
public:
    // Declared before the world, so it is destroyed after it: the world is given a pointer to it.
    ScriptedAds ads;
    TestWorld world;
    CanvasUI* ui = nullptr;

    SceneFixture() {
        // Called on the class before a controller exists, so that one test does not hand its state
        // to the next.
        CanvasUI::ResetProcessState();
        world->SetAds(&ads);
        ui = &BuildDefaultScene(*world);
        world->RunEventFrame();
    }
};

TEST(SceneCannons, OneInactiveTemplatePerLaneWithItsBallInTheLane) {
    SceneFixture f;
    ASSERT_EQ(f.ui->cannonPrefabs.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Cannon& cannon = *f.ui->cannonPrefabs[i];
        // Index 0 to 4 gives x = 2, 4, 6, 8, 10.
        const float laneX = 2.0f * static_cast<float>(i + 1);
        EXPECT_FALSE(cannon.GetObject().IsActive()) << i;
        EXPECT_FALSE(cannon.GetObject().IsActiveInTree()) << i;
        EXPECT_EQ(cannon.canvasUI.Get(), f.ui);
        ASSERT_TRUE(cannon.Get<AudioSource>() && cannon.Get<AudioSource>()->clip) << i;

        ASSERT_TRUE(cannon.cannonGun) << i;
        const SceneObject& ball = cannon.cannonGun->GetObject();
        EXPECT_EQ(ball.GetParent(), &cannon.GetObject());
        // The ball is switched off by its own flag, so activating a cannon does not bring its ball
        // into view.
        EXPECT_FALSE(ball.IsActive());
        EXPECT_EQ(cannon.cannonGun->canvasUI.Get(), f.ui);
        const Vector3 at = ball.GetTransform().GetPosition();
        EXPECT_EQ(at.x, laneX) << i;  // exact: lanes are compared by equality
        EXPECT_GT(at.z, 205.0f) << "behind the cells";
        EXPECT_LE(at.z, 207.0f) << "on or before the lose line";
        // Forward has length one, so a z of 1 or -1 leaves nothing for x and y; either direction
        // along the lane passes.
        EXPECT_EQ(std::abs(ball.GetTransform().Forward().z), 1.0f) << "faces along its lane";
    }
    ASSERT_TRUE(f.ui->btCannonVideoPrefab);
    EXPECT_FALSE(f.ui->btCannonVideoPrefab->GetObject().IsActiveInTree());
    EXPECT_EQ(f.ui->adsScript->GetObject().GetName(), "AdsScript");
}

TEST(SceneCannons, ACopyReferencesItsOwnBallAndNothingOfItsTemplate) {
    SceneFixture f;
    const Cannon& original = *f.ui->cannonPrefabs[2];
    Cannon& copy = f.world->Copy(original);
    ASSERT_TRUE(copy.cannonGun);
    EXPECT_EQ(copy.cannonGun->GetObject().GetParent(), &copy.GetObject());
    // A reference to a child inside the copied tree must move to the copy's own child, while the
    // controller, outside the tree, stays shared. Otherwise the copy would use the template's
    // ball.
    EXPECT_NE(copy.cannonGun.Get(), original.cannonGun.Get());
    EXPECT_EQ(copy.canvasUI.Get(), f.ui);
    EXPECT_EQ(copy.cannonGun->canvasUI.Get(), f.ui);
    // The button is made when a cannon starts, which this inactive copy has not done.
    EXPECT_FALSE(copy.button);
}

TEST(SceneCannons, ABattleShowsFiveNamedButtonsOnTheBattleScreen) {
    SceneFixture f;
    f.world->RunEventFrame([&] { f.ui->StartBattle(EWarType::Battle); });
    ASSERT_EQ(f.ui->cannons.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Cannon& cannon = *f.ui->cannons[i];
        ASSERT_TRUE(cannon.button) << i;
        const SceneObject& button = cannon.button->GetObject();
        EXPECT_EQ(button.GetName(), "cannonButton" + std::to_string(i));
        EXPECT_TRUE(button.IsActiveInTree());
        EXPECT_EQ(button.GetParent(), f.ui->pnlGame.Get());
        const Vector3 at = button.GetTransform().GetPosition();
        // Only the button's position has to lie inside the 1280 by 720 screen; its edges are not
        // checked.
        EXPECT_TRUE(at.x > 0.0f && at.x < 1280.0f && at.y > 0.0f && at.y < 720.0f) << i;
    }
}

}  // namespace
}  // namespace sg::test
