// SPDX-License-Identifier: MIT
// The message box's fade-in and the background music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MenuFixture.h"

namespace sg {
namespace {

using test::MenuScene;

// The fade tests open the box through the controller, or build a bare panel, and then read the
// CanvasGroup's alpha after a given number of frames. The music tests call the manager directly
// and read the playing clip or the recorded list of started clips. Both components are also used
// before their Start has run, and have to find what they need by themselves.
TEST(GiftPanelCode, FadeReachesFullOpacityAfterAboutTwentyFramesAtTimeScaleZero) {
    MenuScene scene;
    scene.StartUp();
    scene.world()->GetTime().SetScale(0.0f);
    scene.ui->ShowMessage(EMessageType::WIN);
    EXPECT_EQ(scene.MessageAlpha(), 0.0f);
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.MessageAlpha(), 0.05f);
    scene.Frames(18);
    // Each frame adds 0.05, so 19 frames give about 0.95. Frame 20 goes unchecked because repeated
    // float additions need not land exactly on 1.
    EXPECT_LT(scene.MessageAlpha(), 1.0f);  // 19 frames
    scene.Frames(2);
    EXPECT_EQ(scene.MessageAlpha(), 1.0f);  // 21 frames
    scene.Frames(5);
    EXPECT_EQ(scene.MessageAlpha(), 1.0f);
    // No simulation step ran at scale zero, so the fade has to advance with the frames.
    EXPECT_EQ(scene.world()->GetTime().GetStepCount(), 0);
}

TEST(GiftPanelCode, AHiddenBoxDoesNotFade) {
    MenuScene scene;
    scene.StartUp();
    scene.ui->ShowMessage(EMessageType::LOST);
    scene.Frames(4);
    // About 0.2 after four frames; hiding the box must leave it there.
    const float alpha = scene.MessageAlpha();
    scene.ui->OnClickNo();
    scene.Frames(4);
    EXPECT_EQ(scene.MessageAlpha(), alpha);
}

TEST(GiftPanelCode, SetAlphaFindsTheCanvasGroupBeforeTheComponentStarts) {
    test::TestWorld world;
    SceneObject& panel = world->CreateObject("panel");
    CanvasGroup& group = panel.Add<CanvasGroup>();
    GiftPanelCode& fade = panel.Add<GiftPanelCode>();
    ASSERT_FALSE(fade.IsStarted());
    fade.SetAlpha(0.3f);
    EXPECT_EQ(fade.canvasGroup, &group);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.3f);
}

TEST(GiftPanelCode, StartMakesTheBoxTransparent) {
    test::TestWorld world;
    SceneObject& panel = world->CreateObject("panel");
    CanvasGroup& group = panel.Add<CanvasGroup>();
    panel.Add<GiftPanelCode>();
    world->RunEventFrame();
    EXPECT_EQ(group.GetAlpha(), 0.0f);
}

TEST(MusicManager, PlayMainBeforeTheManagerHasStartedStillPlays) {
    MenuScene scene;
    ASSERT_FALSE(scene.musicManager->IsStarted());
    scene.musicManager->PlayMain();
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
}

TEST(MusicManager, EveryCallRestartsItsClip) {
    MenuScene scene;
    scene.StartUp();
    auto& started = scene.world().audio().startedEffects;
    // StartUp has already played the main clip, which would otherwise head the list.
    started.clear();
    scene.musicManager->PlayMain();
    scene.musicManager->PlayMain();
    scene.musicManager->PlayShop();
    scene.musicManager->PlayBattle();
    scene.musicManager->PlayBattle();
    EXPECT_EQ(started, (std::vector<std::string>{"clipMain1", "clipMain1", "clipShop1", "clipBattle1", "clipBattle1"}));
    EXPECT_EQ(scene.PlayingMusic(), "clipBattle1");
}

}  // namespace
}  // namespace sg
