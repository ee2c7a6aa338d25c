// SPDX-License-Identifier: MIT
// The level map of the controller: numbering, locks, stars, paging and level clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MenuFixture.h"

namespace sg {
namespace {

using test::MenuScene;

// These tests drive the controller through a MenuScene: they write progress into gameData, run
// StartUp, perhaps click or turn pages, then read back what the level buttons show. Progress has
// to be in place before StartUp, because that pass derives the static activeLevel from it and
// picks the page to open. Levels count from zero in the data and from one on the labels, so level
// 0 reads "1". One set of buttons serves all pages, and DrawnAt takes a position on the current
// page, not a level number.
struct Drawn {
    std::string label;
    bool locked;
    int stars;  // earned stars shown
    // Taken from the first star image alone; the count in stars looks at all three.
    bool slotsShown;
};

Drawn DrawnAt(const MenuScene& scene, int position) {
    const BtLevel& level = scene.Level(position);
    return {level.txt->text, MenuScene::IsShown(*level.imgLock), scene.StarsShown(position),
            MenuScene::IsShown(*level.imgStar1)};
}

// The key is the zero-based level, so the entry for the button labelled "1" goes under 0.
void Record(CanvasUI& ui, int level, int stars) { ui.gameData.dicLevelInfo.Set(level, LevelInfo{stars}); }

TEST(LevelMap, FirstStartOpensOnlyTheFirstLevelOnPageZero) {
    MenuScene scene;
    scene.StartUp();
    EXPECT_EQ(CanvasUI::activeLevel, 0);
    EXPECT_EQ(scene.ui->currentPageIndex, 0);
    EXPECT_EQ(scene.SelectedPages(), std::vector<int>{0});
    for (int i = 0; i < 10; ++i) {
        const Drawn drawn = DrawnAt(scene, i);
        EXPECT_EQ(drawn.label, std::to_string(i + 1));
        EXPECT_EQ(drawn.locked, i > 0) << "level " << i;
        EXPECT_FALSE(drawn.slotsShown) << "level " << i;
    }
}

TEST(LevelMap, LocksAndStarsFollowTheProgress) {
    MenuScene scene;
    // Levels 0 to 4 are won, which makes level 5 the next one: open, but without stars.
    scene.ui->gameData.highestFinishedLevel = 4;
    const int stars[] = {3, 1, 2, 3, 2};
    for (int level = 0; level < 5; ++level) Record(*scene.ui, level, stars[level]);
    scene.StartUp();
    EXPECT_EQ(CanvasUI::activeLevel, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(DrawnAt(scene, i).locked);
        EXPECT_TRUE(DrawnAt(scene, i).slotsShown);
        EXPECT_EQ(DrawnAt(scene, i).stars, stars[i]) << "level " << i;
    }
    EXPECT_FALSE(DrawnAt(scene, 5).locked);  // open, never won
    EXPECT_FALSE(DrawnAt(scene, 5).slotsShown);
    for (int i = 6; i < 10; ++i) EXPECT_TRUE(DrawnAt(scene, i).locked) << "level " << i;
}

TEST(LevelMap, TheLockWinsOverRecordedStars) {
    MenuScene scene;
    scene.ui->gameData.highestFinishedLevel = 0;
    Record(*scene.ui, 1, 3);  // next level: open
    Record(*scene.ui, 2, 3);  // beyond it: locked, as after a progress reset
    scene.StartUp();
    EXPECT_TRUE(DrawnAt(scene, 1).slotsShown);
    EXPECT_FALSE(DrawnAt(scene, 1).locked);
    EXPECT_TRUE(DrawnAt(scene, 2).locked);
    EXPECT_FALSE(DrawnAt(scene, 2).slotsShown);
}

TEST(LevelMap, EveryRedrawRewritesEachButtonForItsPage) {
    MenuScene scene;
    scene.ui->gameData.highestFinishedLevel = 10;
    // Level 0 and level 10 share the button at position 0, on pages 0 and 1, so stars left over
    // from another page would show up here.
    Record(*scene.ui, 0, 3);
    scene.StartUp();  // activeLevel 11: page 1
    EXPECT_EQ(scene.ui->currentPageIndex, 1);
    EXPECT_EQ(DrawnAt(scene, 0).label, "11");
    EXPECT_FALSE(DrawnAt(scene, 0).slotsShown);  // level 10 has no stars; level 0's are not carried over
    EXPECT_FALSE(DrawnAt(scene, 1).locked);       // level 11
    EXPECT_TRUE(DrawnAt(scene, 2).locked);        // level 12
    // Position 2 was just drawn locked as level 12; as level 2 it has to lose that lock again.
    scene.ui->SetPageButton(0);
    EXPECT_EQ(DrawnAt(scene, 0).label, "1");
    EXPECT_EQ(DrawnAt(scene, 0).stars, 3);
    EXPECT_FALSE(DrawnAt(scene, 2).locked);
}

TEST(LevelMap, FindPageIndexByActiveLevelDividesAndStopsAtTheLastPage) {
    // The page is the level divided by the page size, held at the last page: 29 / 10 gives page 2,
    // while 400 / 10 gives 40 and is cut to 3. With three pages of two, level 6 gives 3 and is cut
    // to 2.
    const struct {
        int pages, perPage, level, page;
    } cases[] = {
        {4, 10, 0, 0}, {4, 10, 9, 0}, {4, 10, 10, 1}, {4, 10, 29, 2}, {4, 10, 30, 3},
        {4, 10, 39, 3}, {4, 10, 40, 3}, {4, 10, 400, 3}, {1, 1, 0, 0}, {1, 1, 7, 0},
        {3, 2, 3, 1}, {3, 2, 4, 2}, {3, 2, 6, 2},
    };
    for (const auto& c : cases) {
        // The scene is never started, so the lookup has to work from the page and level lists that
        // the fixture's constructor filled.
        MenuScene scene(c.pages, c.perPage);
        EXPECT_EQ(scene.ui->FindPageIndexByActiveLevel(c.level), c.page)
            << c.pages << " x " << c.perPage << ", level " << c.level;
    }
}

TEST(LevelMap, AllLevelsFinishedOpensOnTheLastPage) {
    MenuScene scene;
    // Level 39 is the last of four pages of ten. The next level, 40, does not exist, and 40 / 10
    // would be page 4, so the map has to stay on page 3.
    scene.ui->gameData.highestFinishedLevel = 39;
    scene.StartUp();
    EXPECT_EQ(CanvasUI::activeLevel, 40);
    EXPECT_EQ(scene.ui->currentPageIndex, 3);
    EXPECT_EQ(DrawnAt(scene, 9).label, "40");
    EXPECT_FALSE(DrawnAt(scene, 9).locked);
}

TEST(LevelMap, ArrowsStepThroughThePagesAndWrap) {
    MenuScene scene;
    scene.StartUp();
    const struct {
        bool next;
        int from, to;
    } cases[] = {{true, 0, 1}, {true, 2, 3}, {true, 3, 0}, {false, 3, 2}, {false, 1, 0}, {false, 0, 3}};
    for (const auto& c : cases) {
        // Setting the index directly starts each case on its own page, whatever page the case
        // before it ended on.
        scene.ui->currentPageIndex = c.from;
        // The handlers are called directly because the fixture makes no arrow buttons.
        if (c.next)
            scene.ui->OnNextPageClick();
        else
            scene.ui->OnPreviousClick();
        EXPECT_EQ(scene.ui->currentPageIndex, c.to) << (c.next ? "next" : "previous") << " from " << c.from;
        EXPECT_EQ(scene.SelectedPages(), std::vector<int>{c.to});
        // The redraw has to follow the index: page 3 starts at 3 * 10 + 1, label "31".
        EXPECT_EQ(DrawnAt(scene, 0).label, std::to_string(c.to * 10 + 1));
    }
}

TEST(LevelMap, ASinglePageWrapsOntoItself) {
    MenuScene scene(1, 3);
    scene.StartUp();
    scene.ui->OnNextPageClick();
    EXPECT_EQ(scene.ui->currentPageIndex, 0);
    scene.ui->OnPreviousClick();
    EXPECT_EQ(scene.ui->currentPageIndex, 0);
    EXPECT_EQ(DrawnAt(scene, 2).label, "3");
}

TEST(LevelMap, PageClickShowsThatPageAndMarksOnlyIt) {
    MenuScene scene;
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    scene.Click(scene.Page(2).bt);
    EXPECT_EQ(scene.ui->currentPageIndex, 2);
    EXPECT_EQ(scene.SelectedPages(), std::vector<int>{2});
    EXPECT_EQ(DrawnAt(scene, 0).label, "21");
    EXPECT_EQ(DrawnAt(scene, 9).label, "30");
}

TEST(LevelMap, ClickOnAnOpenLevelStartsTheCampaignAtItsLabel) {
    // The third case reads page 1, position 3, label "14", and so starts level 13. The second one
    // replays a level already won.
    const struct {
        int highestFinished, page, position, activeLevel;
    } cases[] = {{4, 0, 5, 5}, {4, 0, 0, 0}, {15, 1, 3, 13}, {39, 3, 9, 39}};
    for (const auto& c : cases) {
        MenuScene scene;
        scene.ui->gameData.highestFinishedLevel = c.highestFinished;
        scene.StartUp();
        scene.Click(scene.ui->btCampaing);
        // StartUp may have opened another page, so the case turns to its own before picking a
        // position.
        scene.ui->SetPageButton(c.page);
        scene.Click(scene.Level(c.position).bt);
        // StartUp had set the level after the highest finished one, 16 in the third case, so apart
        // from the first case the expected value can only come from the click.
        EXPECT_EQ(CanvasUI::activeLevel, c.activeLevel) << "label " << scene.Level(c.position).txt->text;
        EXPECT_EQ(scene.ui->warType, EWarType::Campaing);
        EXPECT_FALSE(MenuScene::IsShown(scene.ui->pnlLevels));
        EXPECT_EQ(scene.PlayingMusic(), "clipBattle1");
    }
}

TEST(LevelMap, ClickOnALockedLevelDoesNothing) {
    MenuScene scene;
    scene.ui->gameData.highestFinishedLevel = 4;
    scene.StartUp();
    scene.Click(scene.ui->btCampaing);
    scene.Click(scene.Level(6).bt);  // level 6: one past the next open level
    EXPECT_EQ(CanvasUI::activeLevel, 5);
    EXPECT_EQ(scene.ui->warType, EWarType::Pause);
    EXPECT_TRUE(MenuScene::IsShown(scene.ui->pnlLevels));
    EXPECT_EQ(scene.PlayingMusic(), "clipMain1");
}

TEST(LevelMap, TheLevelComesFromTheLabelNotThePosition) {
    // Spaces around the number and one leading plus are accepted, and the level is the number less
    // one. Text that is not wholly one number, or a number too large for an int, starts nothing
    // and leaves activeLevel at the 0 set by StartUp.
    const struct {
        const char* label;
        bool starts;
        int activeLevel;
    } cases[] = {
        {"12", true, 11}, {" 7 ", true, 6}, {"\t3\n", true, 2}, {"+4", true, 3},
        {"", false, 0},   {"  ", false, 0}, {"abc", false, 0},  {"3x", false, 0},
        {"1 2", false, 0}, {"99999999999", false, 0}, {"+", false, 0}, {"+-3", false, 0},
    };
    for (const auto& c : cases) {
        MenuScene scene;
        scene.StartUp();
        scene.Click(scene.ui->btCampaing);
        // Changed only after the levels screen is open, so that a redraw on the way there cannot
        // put the real number back.
        scene.Level(0).txt->text = c.label;
        scene.Click(scene.Level(0).bt);
        EXPECT_EQ(scene.ui->warType, c.starts ? EWarType::Campaing : EWarType::Pause) << "'" << c.label << "'";
        EXPECT_EQ(CanvasUI::activeLevel, c.activeLevel) << "'" << c.label << "'";
    }
}

}  // namespace
}  // namespace sg
