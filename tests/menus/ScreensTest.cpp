// SPDX-License-Identifier: MIT
// Screens, the message box with its five kinds and answers, and the menu buttons.
#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "menus/MenuFixture.h"

namespace sg {
namespace {

using test::MenuScene;

// These tests walk through the menus on a MenuScene and compare complete states: ScreensOf takes
// the four visibility flags at once, so a screen left open by mistake fails just like one that did
// not open. CaptionOf folds a button's visibility and text into one string, which lets the message
// tables list hidden buttons beside visible ones. Most flows start with StartUp, click through a
// menu or a battle, and then check screens, music and warType together, since a switch has to
// change all that belong to it.
std::string CaptionOf(const Ref<Button>& button) {
    return button->GetObject().IsActive() ? button->GetCaption()->text : "(hidden)";
}

struct Screens {
    bool main, levels, shops, message;
    // Lets EXPECT_EQ compare all four flags in one go.
    friend bool operator==(const Screens&, const Screens&) = default;
};

Screens ScreensOf(const MenuScene& scene) {
    return {MenuScene::IsShown(scene.ui->pnlMain), MenuScene::IsShown(scene.ui->pnlLevels),
            MenuScene::IsShown(scene.ui->pnlShops), scene.IsMessageShown()};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screens; failures then name the flags.
void PrintTo(const Screens& s, std::ostream* out) {
    *out << "main " << s.main << ", levels " << s.levels << ", shops " << s.shops << ", message " << s.message;
}

TEST(Screens, StartUpShowsTheMainScreenWithTheMainMusic) {
    MenuScene scene;
    // Opened on purpose before the start, so that the start-up pass has to close them.
    scene.ui->pnlLevels->SetActive(true);
    scene.ui->pnlShops->SetActive(true);
    scene.StartUp();
    EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
}

TEST(Screens, ShowMessageFillsTheBoxByKind) {
    const struct {
        EMessageType kind;
        const char* text;
        const char* yes;
        const char* no;
        const char* yesOnly;
    } cases[] = {
        {EMessageType::DOYOUEXIT, "DO YOU WANT EXIT?", "YES", "NO", "(hidden)"},
        {EMessageType::LOST, "LOST", "(hidden)", "(hidden)", "OK"},
        {EMessageType::RATEUS, "RATE US!", "RATE", "LATER", "(hidden)"},
        {EMessageType::WIN, "WIN", "(hidden)", "(hidden)", "OK"},
        {EMessageType::CANNONGUN, "WANT TO WATCH THE VIDEO TO FIRE THE BALL?", "YES", "NO", "(hidden)"},
    };
    // One scene serves all the kinds, so each message also has to undo the one before: after LOST,
    // the question has to hide OK and bring back its two answers.
    MenuScene scene;
    scene.StartUp();
    for (const auto& c : cases) {
        scene.ui->ShowMessage(c.kind);
        EXPECT_TRUE(scene.IsMessageShown());
        EXPECT_EQ(scene.ui->messageType, c.kind);
        EXPECT_EQ(scene.ui->lblMessage->text, c.text);
        EXPECT_EQ(CaptionOf(scene.ui->btYesMessage), c.yes) << c.text;
        EXPECT_EQ(CaptionOf(scene.ui->btNoMessage), c.no) << c.text;
        EXPECT_EQ(CaptionOf(scene.ui->btYesOnlyMessage), c.yesOnly) << c.text;
    }
}

TEST(Screens, ASecondMessageReplacesTheFirstAndRestartsTheFade) {
    MenuScene scene;
    scene.StartUp();
    scene.ui->ShowMessage(EMessageType::RATEUS);
    scene.Frames(10);
    // Ten frames at 0.05 give about 0.5, so the box is clearly part way through its fade.
    ASSERT_GT(scene.MessageAlpha(), 0.4f);
    scene.ui->ShowMessage(EMessageType::WIN);
    // Read before another frame runs: the alpha has to drop at once, not on the next update.
    EXPECT_EQ(scene.MessageAlpha(), 0.0f);
    EXPECT_EQ(scene.ui->messageType, EMessageType::WIN);
    EXPECT_EQ(scene.ui->lblMessage->text, "WIN");
    EXPECT_EQ(CaptionOf(scene.ui->btYesMessage), "(hidden)");
    EXPECT_EQ(CaptionOf(scene.ui->btYesOnlyMessage), "OK");
}

TEST(Screens, MenuButtonsSwitchScreensAndMusic) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    EXPECT_EQ(ScreensOf(scene), (Screens{false, true, false, false}));
    // The levels screen has no clip of its own and keeps the main one.
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
    scene.Click(scene.ui->btHomeLevels);
    EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
    scene.Click(scene.ui->btShops);
    EXPECT_EQ(ScreensOf(scene), (Screens{false, false, true, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipShop1");
    scene.Click(scene.ui->btHomeShops);
    EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
    scene.Click(scene.ui->btBattle);
    EXPECT_EQ(ScreensOf(scene), (Screens{false, false, false, false}));
    EXPECT_EQ(scene.ui->warType, EWarType::Battle);
    EXPECT_EQ(scene.PlayingMusic(), "clipBattle1");
}

TEST(Screens, LeavingABattleAsksFirst) {
    const struct {
        bool confirm;
        EWarType warType;
        Screens screens;
        const char* music;
    } cases[] = {
        {true, EWarType::Pause, {true, false, false, false}, "clipMain1"},
        {false, EWarType::Battle, {false, false, false, false}, "clipBattle1"},
    };
    for (const auto& c : cases) {
        MenuScene scene;
        scene.StartUp();
        scene.Click(scene.ui->btBattle);
        // Only opens the question; the battle is left when YES is clicked, and NO closes the box
        // and keeps both the battle and its music.
        scene.Click(scene.ui->btHomeGame);
        EXPECT_EQ(scene.ui->messageType, EMessageType::DOYOUEXIT);
        EXPECT_TRUE(scene.IsMessageShown());
        scene.Click(c.confirm ? scene.ui->btYesMessage : scene.ui->btNoMessage);
        EXPECT_EQ(scene.ui->warType, c.warType) << (c.confirm ? "YES" : "NO");
        EXPECT_EQ(ScreensOf(scene), c.screens) << (c.confirm ? "YES" : "NO");
        EXPECT_EQ(scene.PlayingMusic(), c.music);
    }
}

TEST(Screens, OkOnALossGoesBackToTheMainScreen) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btBattle);
    // Called directly, so the test does not have to play a battle until it is lost.
    scene.ui->LostWar();
    EXPECT_EQ(CaptionOf(scene.ui->btYesOnlyMessage), "OK");
    scene.Click(scene.ui->btYesOnlyMessage);
    EXPECT_EQ(scene.ui->warType, EWarType::Pause);
    EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
}

TEST(Screens, OkOnAWinOpensTheLevelsScreenOnTheNextLevelsPageWithTheMainMusic) {
    MenuScene scene;
    // Level 9 is then the next one, still on page 0, so the win is what moves the map to page 1.
    scene.ui->gameData.highestFinishedLevel = 8;
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    scene.Click(scene.Level(9).bt);  // level 9, the last of page 0
    ASSERT_EQ(scene.ui->warType, EWarType::Campaing);
    scene.ui->countMushroom = 600;
    // With the waves used up, CreateEnemy has none left to send and comes to the victory check.
    scene.ui->waveCount = scene.ui->waveCountMax;
    scene.ui->CreateEnemy();  // nothing left on the field: the victory check wins
    ASSERT_TRUE(scene.ui->isWin);
    EXPECT_EQ(scene.ui->messageType, EMessageType::WIN);
    scene.Click(scene.ui->btYesOnlyMessage);
    EXPECT_EQ(ScreensOf(scene), (Screens{false, true, false, false}));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
    EXPECT_EQ(scene.ui->warType, EWarType::Pause);
    // Winning level 9 makes level 10 the next: 10 / 10 is page 1, where it is the first button,
    // labelled "11" and unlocked.
    EXPECT_EQ(scene.ui->currentPageIndex, 1);
    EXPECT_EQ(scene.Level(0).txt->text, "11");
    EXPECT_FALSE(MenuScene::IsShown(*scene.Level(0).imgLock));
    // The level just won is the last one on page 0, so its stars can only be read after going
    // back.
    scene.ui->OnPreviousClick();
    EXPECT_EQ(scene.StarsShown(9), 2);
}

TEST(Screens, RatingAsksFirstAndOpensTheStorePage) {
    const struct {
        bool rate;
        std::size_t urls;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        MenuScene scene;
        scene.StartUp();
        scene.Click(scene.ui->btStar);
        EXPECT_EQ(scene.ui->messageType, EMessageType::RATEUS);
        scene.Click(c.rate ? scene.ui->btYesMessage : scene.ui->btNoMessage);
        EXPECT_FALSE(scene.IsMessageShown());
        EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
        const auto& urls = scene.world().application().urls;
        // Asserted because the first entry is read below.
        ASSERT_EQ(urls.size(), c.urls);
        if (c.rate) {
            EXPECT_EQ(urls[0], settings::kStoreUrl);
        }
    }
}

TEST(Screens, ShareSendsTheStoreAddressAndMoreGamesOpensTheMakersPage) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btShare);
    EXPECT_EQ(scene.world().application().shares, std::vector<std::string>{settings::kStoreUrl});
    // Sharing passes the address to the share call and must not open it as a page too.
    EXPECT_TRUE(scene.world().application().urls.empty());
    // Called directly because the fixture has no button for it; the scene's own binding is tested
    // with the full scene.
    scene.ui->MoreGames();
    EXPECT_EQ(scene.world().application().urls, std::vector<std::string>{settings::kMoreGamesUrl});
    EXPECT_EQ(ScreensOf(scene), (Screens{true, false, false, false}));
}

TEST(Screens, YesOnTheCannonQuestionClosesTheBoxAndAsksForAFiringVideo) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btBattle);
    // Set to true first, so that the false below has to come from the YES answer.
    scene.ui->isVideoForGold = true;
    scene.ui->ShowMessage(EMessageType::CANNONGUN);
    scene.Click(scene.ui->btYesMessage);
    EXPECT_FALSE(scene.IsMessageShown());
    EXPECT_FALSE(scene.ui->isVideoForGold);
    EXPECT_EQ(scene.ui->warType, EWarType::Battle);
}

TEST(Screens, ShowingAMessageDoesNotStopTheBattle) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btBattle);
    // The button belongs to the main screen, which is closed now; Click raises its event all the
    // same and brings the box up over the battle.
    scene.Click(scene.ui->btStar);
    EXPECT_EQ(scene.world()->GetTime().GetScale(), 1.0f);
    // Taken with the box already open, so the five steps counted below all run beneath it.
    const auto steps = scene.world()->GetTime().GetStepCount();
    scene.world().Steps(5);
    EXPECT_EQ(scene.world()->GetTime().GetStepCount(), steps + 5);
}

}  // namespace
}  // namespace sg
