// SPDX-License-Identifier: MIT
// Where a pressed direction takes the focus: the nearest candidate ahead, what lies in
// line before what lies nearer to the side, never round a corner.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/FocusMove.h"

namespace sg {
namespace {

// A menu of three rows and a row of links under it, like the main screen's.
const std::vector<Vector2> kMenu{
    {640.0f, 292.0f},  // 0 CAMPAIGN
    {640.0f, 398.0f},  // 1 ENDLESS
    {640.0f, 504.0f},  // 2 SHOP
    {400.0f, 648.0f},  // 3 RATE
    {640.0f, 648.0f},  // 4 SHARE
    {880.0f, 648.0f},  // 5 MORE GAMES
    {110.0f, 48.0f},   // 6 SETTINGS
    {1180.0f, 48.0f},  // 7 KEYS
};

TEST(FocusMove, GoesToTheNearestAheadPreferringWhatLiesInLine) {
    const struct {
        std::size_t from;
        Direction direction;
        std::optional<std::size_t> to;
    } cases[] = {
        {0, Direction::Down, 1}, {1, Direction::Down, 2},
        {2, Direction::Down, 4},  // SHARE lies in line; RATE, as near, to the side
        {4, Direction::Left, 3}, {4, Direction::Right, 5}, {3, Direction::Up, 2},
        {0, Direction::Up, 6},   // the corners lie as steep: the nearer wins
        {3, Direction::Left, 6}, {5, Direction::Right, 7},  // the corners, reached from the links
        {6, Direction::Right, 0},  // CAMPAIGN, off the line but much nearer than KEYS
        {7, Direction::Down, 5},
        {4, Direction::Down, std::nullopt}, {6, Direction::Up, std::nullopt},  // nothing ahead
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFocusAhead(kMenu[c.from], c.direction, kMenu), c.to)
            << "from " << c.from << " direction " << static_cast<int>(c.direction);
}

TEST(FocusMove, NeverTurnsACornerOrStaysPut) {
    const Vector2 from{100.0f, 100.0f};
    // Ahead by 10, across by exactly three times that: still ahead; a hair more is not.
    EXPECT_EQ(FindFocusAhead(from, Direction::Right, std::vector<Vector2>{{110.0f, 130.0f}}), 0u);
    EXPECT_EQ(FindFocusAhead(from, Direction::Right, std::vector<Vector2>{{110.0f, 130.01f}}), std::nullopt);
    // Less than a point ahead is beside, and the focus's own place never counts.
    EXPECT_EQ(FindFocusAhead(from, Direction::Up, std::vector<Vector2>{{100.0f, 99.5f}, from}), std::nullopt);
    EXPECT_EQ(FindFocusAhead(from, Direction::Left, std::vector<Vector2>{}), std::nullopt);
}

TEST(FocusMove, WalksAGridOfCellsSeenInPerspective) {
    // Two lanes of cells as the camera shows them: the farther lane a little narrower.
    const std::vector<Vector2> cells{{138.0f, 468.0f}, {209.0f, 468.0f}, {281.0f, 468.0f},   // near lane
                                     {153.0f, 408.0f}, {222.0f, 408.0f}, {292.0f, 408.0f}};  // far lane
    EXPECT_EQ(FindFocusAhead(cells[1], Direction::Up, cells), 4u);  // the same column, not the nearer one beside
    EXPECT_EQ(FindFocusAhead(cells[5], Direction::Down, cells), 2u);
    EXPECT_EQ(FindFocusAhead(cells[3], Direction::Right, cells), 4u);
    EXPECT_EQ(FindFocusAhead(cells[0], Direction::Left, cells), std::nullopt);
}

}  // namespace
}  // namespace sg
