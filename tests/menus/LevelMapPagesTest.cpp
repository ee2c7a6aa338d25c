// SPDX-License-Identifier: MIT
// The level map's arithmetic on its own: pages, locks and stars.
#include <gtest/gtest.h>

#include <climits>

#include "menus/LevelMapPages.h"

namespace sg {
namespace {

// The map's functions are checked with plain numbers, without a scene. Levels, pages and positions
// count from 0, so four pages of ten buttons hold levels 0 to 39. PageOfLevel and LevelAt are held
// to agree with each other over that whole range, while the lock and star rules do not depend on
// the map's size.
constexpr int kPerPage = 10;
constexpr int kPages = 4;

TEST(LevelMapPages, ALevelShowsOnItsPageAndOutsideTheMapOnTheNearestEnd) {
    const struct {
        int level;
        int page;
    } cases[] = {
        {INT_MIN, 0}, {-1, 0}, {0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {30, 3}, {39, 3}, {40, 3}, {INT_MAX, 3},
    };
    // Level 19 is on page 1, as 19 / 10 = 1. Level 40 would give page 4, past the last index, so
    // it stays on page 3, and negative levels stay on page 0.
    for (const auto& c : cases) EXPECT_EQ(PageOfLevel(c.level, kPerPage, kPages), c.page) << "level " << c.level;
    // A map without buttons or pages has only its first page.
    EXPECT_EQ(PageOfLevel(25, 0, kPages), 0);
    EXPECT_EQ(PageOfLevel(25, kPerPage, 0), 0);
}

TEST(LevelMapPages, EveryButtonOfEveryPageShowsOneLevelInOrder) {
    // Counted separately from the functions under test: page 2, position 5 must come out as level
    // 25.
    int expected = 0;
    for (int page = 0; page < kPages; ++page) {
        for (int position = 0; position < kPerPage; ++position) {
            EXPECT_EQ(LevelAt(page, position, kPerPage), expected) << "page " << page << ", button " << position;
            EXPECT_EQ(PageOfLevel(expected, kPerPage, kPages), page);
            ++expected;
        }
    }
}

TEST(LevelMapPages, ThePageButtonsGoRound) {
    const struct {
        int page;
        int next;
        int previous;
    } cases[] = {{0, 1, 3}, {1, 2, 0}, {2, 3, 1}, {3, 0, 2}};
    // Both ends wrap: after page 3 comes page 0, and before page 0 comes page 3, never -1.
    for (const auto& c : cases) {
        EXPECT_EQ(NextPage(c.page, kPages), c.next) << "page " << c.page;
        EXPECT_EQ(PreviousPage(c.page, kPages), c.previous) << "page " << c.page;
    }
}

TEST(LevelMapPages, ALevelOpensOnceTheOneBeforeItIsWon) {
    const struct {
        int level;
        int highestFinished;
        bool locked;
    } cases[] = {
        {0, -1, false},  // the first level is open before any win
        {1, -1, true},
        {1, 0, false},
        {2, 0, true},
        {5, 4, false},
        {5, 3, true},
        {3, 39, false},  // a won level stays open
        {39, 38, false},
    };
    // A level is locked when it is more than one above the highest finished: 5 is open after 4 but
    // locked after 3. With -1, for no win yet, only level 0 is open.
    for (const auto& c : cases)
        EXPECT_EQ(IsLevelLocked(c.level, c.highestFinished), c.locked)
            << "level " << c.level << ", highest finished " << c.highestFinished;
}

TEST(LevelMapPages, AScoredLevelEarnsAtMostItsThreeSlots) {
    const struct {
        int starCount;
        int earned;
    } cases[] = {{INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {INT_MAX, 3}};
    for (const auto& c : cases) EXPECT_EQ(EarnedStars(c.starCount), c.earned) << c.starCount << " stars saved";
}

}  // namespace
}  // namespace sg
