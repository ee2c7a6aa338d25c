// SPDX-License-Identifier: MIT
// The level and page buttons: labels, locks, star slots, pictures and their click events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MenuFixture.h"
#include "persistence/LevelInfo.h"

namespace sg {
namespace {

using test::MenuScene;

// A small menu scene, sized by its page count and its level buttons, is enough to test each button
// alone. Some tests call the setters directly and read the label, the lock and the sprites. The
// click tests must first run StartUp and open the level screen, because a button raises its event
// only once it has started.
TEST(BtLevel, SetLevelButtonLabelsTheNumberAndHidesLockAndStars) {
    MenuScene scene(1, 1);
    BtLevel& level = scene.Level(0);
    const struct {
        int index;
        const char* label;
    } cases[] = {{0, "1"}, {9, "10"}, {39, "40"}};
    for (const auto& c : cases) {
        level.UnLockButton();
        level.SetLevelInfo(LevelInfo{2});
        level.SetLevelButton(c.index);
        EXPECT_EQ(level.txt->text, c.label);
        EXPECT_FALSE(MenuScene::IsShown(*level.imgLock));
        for (const Ref<Image>* star : {&level.imgStar1, &level.imgStar2, &level.imgStar3})
            EXPECT_FALSE(MenuScene::IsShown(**star));
    }
}

TEST(BtLevel, SetLevelInfoGivesEarnedSlotsTheStarAndTheRestTheBlackStar) {
    MenuScene scene(1, 1);
    BtLevel& level = scene.Level(0);
    for (int stars = 0; stars <= 3; ++stars) {
        level.SetLevelButton(0);
        // Despite its name this call shows the lock, so finding it hidden below is the work of
        // SetLevelInfo.
        level.UnLockButton();
        level.SetLevelInfo(LevelInfo{stars});
        EXPECT_FALSE(MenuScene::IsShown(*level.imgLock));
        const Ref<Image>* slots[] = {&level.imgStar1, &level.imgStar2, &level.imgStar3};
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(MenuScene::IsShown(**slots[k]));
            // Slots count from 0: with 2 stars, slots 0 and 1 get the star and slot 2 the black
            // one. With 0 stars all three are still shown, all black.
            EXPECT_EQ((*slots[k])->sprite, k < stars ? scene.spriteStar : scene.spriteBlack)
                << stars << " stars, slot " << k;
        }
    }
}

TEST(BtLevel, UnLockButtonShowsTheLock) {
    MenuScene scene(1, 1);
    BtLevel& level = scene.Level(0);
    // Index 3 reads "4", and showing the lock must leave that label alone.
    level.SetLevelButton(3);
    level.UnLockButton();
    EXPECT_TRUE(MenuScene::IsShown(*level.imgLock));
    EXPECT_EQ(level.txt->text, "4");
}

TEST(BtLevel, ClickRaisesOnLevelClickWithItselfOnceStarted) {
    MenuScene scene(1, 2);
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);  // the buttons start when their screen is first shown
    BtLevel& second = scene.Level(1);
    std::vector<BtLevel*> senders;
    second.OnLevelClick.Subscribe([&](BtLevel* sender) { senders.push_back(sender); });
    scene.Click(second.bt);
    // This has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &second);
}

TEST(BtLevel, ClickWithNothingSubscribedDoesNothing) {
    MenuScene scene(1, 1);
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    BtLevel& level = scene.Level(0);
    // Whatever was subscribed during start-up is dropped here, so the click has no receiver. The
    // war type staying at Pause shows that no battle began.
    level.OnLevelClick.Clear();
    scene.Click(level.bt);
    EXPECT_EQ(scene.ui->warType, EWarType::Pause);
}

TEST(BtPage, SetPageShowsTheSelectedPictureAndSetUnPageThePlainOne) {
    MenuScene scene(2, 1);
    BtPage& page = scene.Page(1);
    page.SetPage();
    EXPECT_EQ(page.bt->Get<Image>()->sprite, scene.spritePageSelect);
    // The selected picture was set just before, so the plain one can only come from this call.
    page.SetUnPage();
    EXPECT_EQ(page.bt->Get<Image>()->sprite, scene.spritePage);
}

TEST(BtPage, ClickRaisesOnPageClickWithItselfOnceStarted) {
    MenuScene scene(3, 1);
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    BtPage& third = scene.Page(2);
    std::vector<BtPage*> senders;
    third.OnPageClick.Subscribe([&](BtPage* sender) { senders.push_back(sender); });
    // The last of three pages is clicked, so a sender that was wrongly the first page would be
    // noticed.
    scene.Click(third.bt);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], &third);
}

}  // namespace
}  // namespace sg
