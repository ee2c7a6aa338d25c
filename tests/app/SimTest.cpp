// SPDX-License-Identifier: MIT
// The sim and its bot: what the bot taps for a given screen, and whole runs that open a
// level from the map and play it to the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/BattleView.h"
#include "app/Bot.h"
#include "app/Sim.h"
#include "battle/UnitCatalogue.h"

namespace sg {
namespace {

// A battle screen with rows 2 to 4 open, the given kinds unlocked and the worker
// selected, as a campaign battle starts; every point says what it stands for.
BattleView StartOfBattle(int mushrooms, int unlockedKinds) {
    BattleView view;
    view.mushrooms = mushrooms;
    // Columns lie 2 apart in z: column 0 is at 189, column 6 at 201 and column 8 at 205. The
    // creature positions in the tests are chosen against these values.
    for (int column = 0; column < kRowCells; ++column) view.columnZ[column] = 189.0f + 2.0f * column;
    for (int row = 0; row < kFieldRows; ++row)
        for (int column = 0; column < kRowCells; ++column) {
            CellView& cell = view.cells[row][column];
            // Each cell gets its own point, so a tap tells which cell was meant: row 2, column 6
            // is at (600, 200).
            cell.point = {100.0f * column, 100.0f * row};
            // Rows count from 0 here, so indexes 1 to 3 are the rows 2 to 4.
            cell.shown = row >= 1 && row <= 3;
        }
    const auto shop = DefendersInShopOrder();
    for (int i = 0; i < static_cast<int>(shop.size()); ++i) {
        // Buttons differ by 1 in x and lie at y 650, apart from the cells' points, so a tap on one
        // cannot be taken for a tap on a cell.
        ShopButtonView button{shop[i]->kind, {1000.0f + i, 650.0f}};
        button.locked = i >= unlockedKinds;
        button.checked = i == 0;
        view.shop.push_back(button);
    }
    view.waveCountMax = 8;
    return view;
}

void Place(BattleView& view, int row, int column, EWarriorType kind) {
    // Sets the occupant and its z together, so that it stands exactly on its column.
    view.cells[row][column].occupant = kind;
    view.cells[row][column].occupantZ = view.columnZ[column];
}

// Repeats the layout of StartOfBattle; the two must change together.
Vector2 CellPoint(int row, int column) { return {100.0f * column, 100.0f * row}; }
Vector2 ShopPoint(EWarriorType kind) {
    const auto shop = DefendersInShopOrder();
    for (int i = 0; i < static_cast<int>(shop.size()); ++i)
        if (shop[i]->kind == kind) return {1000.0f + i, 650.0f};
    // A kind that is not for sale gives the origin, which is also the point of cell (0, 0).
    return {};
}

TEST(Bot, TapsWhatAPlayerWouldTapNext) {
    BattleView withMushroom = StartOfBattle(0, 3);
    withMushroom.shownMushrooms.push_back({640.0f, 300.0f});

    BattleView slugInRow3 = StartOfBattle(100, 3);
    // A worker already stands at the back of all three open rows, so the bot has to turn to the
    // creature.
    for (int row = 1; row <= 3; ++row) Place(slugInRow3, row, 8, EWarriorType::Worker);
    // At z 190.5 the slug is between column 0 (189) and column 1 (191), with nearly the whole lane
    // ahead of it.
    slugInRow3.creatures.push_back({CreatureKind::CreatureSlug, 2, 190.5f, true});

    // Differs from the previous view only in the checked button. Together they show that buying
    // takes two taps, first the button and then the cell.
    BattleView archerSelected = slugInRow3;
    archerSelected.shop[0].checked = false;
    archerSelected.shop[2].checked = true;

    BattleView slugPastTheShooters = archerSelected;
    slugPastTheShooters.mushrooms = 200;
    // At z 204 the slug is beyond the archer in column 6 (201) and just short of the worker in
    // column 8 (205).
    slugPastTheShooters.creatures = {{CreatureKind::CreatureSlug, 2, 204.0f, true}};
    Place(slugPastTheShooters, 2, 6, EWarriorType::Archer);

    const struct {
        const char* what;
        BattleView view;
        // No value means that the bot should tap nothing.
        std::optional<Vector2> tap;
    } cases[] = {
        {"a shown mushroom before anything else", withMushroom, Vector2{640.0f, 300.0f}},
        {"a worker at the back of the first open row", StartOfBattle(100, 3), CellPoint(1, 8)},
        {"nothing it cannot pay for", StartOfBattle(40, 3), std::nullopt},
        {"the archer's button before the cell", slugInRow3, ShopPoint(EWarriorType::Archer)},
        {"then the shooter's cell of the pressed lane", archerSelected, CellPoint(2, 6)},
        {"a blade beside a creature the arrows cannot reach", slugPastTheShooters, ShopPoint(EWarriorType::Warrior)},
    };
    const Bot bot;
    for (const auto& c : cases) {
        const std::optional<Vector2> tap = bot.NextTap(c.view, 40.0);
        // Has to stop here on a mismatch, because the lines below read both values when the bot
        // taps.
        ASSERT_EQ(tap.has_value(), c.tap.has_value()) << c.what;
        if (tap) {
            EXPECT_EQ(tap->x, c.tap->x) << c.what;
            EXPECT_EQ(tap->y, c.tap->y) << c.what;
        }
    }
}

TEST(Bot, StopsOnceTheBoxShowsTheEnd) {
    // With 500 mushrooms the bot could afford a worker, so only the end of the battle explains
    // that it does not tap.
    BattleView won = StartOfBattle(500, 3);
    won.won = true;
    BattleView lost = StartOfBattle(500, 3);
    lost.lost = true;
    const Bot bot;
    EXPECT_FALSE(bot.NextTap(won, 200.0));
    EXPECT_FALSE(bot.NextTap(lost, 200.0));
}

TEST(Sim, TheBotWinsTheFirstLevelOpenedFromTheMap) {
    const SimRunResult result = PlaySimRun(1, 1);
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_TRUE(result.won);
    // The limits are exclusive: 1001 mushrooms give three stars, 1000 give two and 500 give one.
    EXPECT_EQ(result.stars, result.mushroomsLeft > 1000 ? 3 : result.mushroomsLeft > 500 ? 2 : 1);
    // Eight waves, the last 170 s after the start, then the last body has to go.
    EXPECT_GT(result.gameSeconds, 170.0);
}

TEST(Sim, PrintsOneLinePerRunInLevelAndRunOrder) {
    SimOptions options;
    // Given out of numerical order to show that the output follows the list and is not sorted.
    options.levels = {2, 1};
    options.runs = 2;
    options.seed = 7;
    // Runs may finish in any order across two processes, yet the lines must come out in a fixed
    // one.
    options.processes = 2;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunSim(options, out, err), 0) << err.str();

    std::istringstream lines(out.str());
    std::vector<nlohmann::json> runs;
    for (std::string line; std::getline(lines, line);) runs.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(runs.size(), 4u);
    // Level and seed of each line: a run's seed is the base seed plus its index, so 7 and 8, and
    // each level starts from 7 again.
    const int expected[][2] = {{2, 7}, {2, 8}, {1, 7}, {1, 8}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i]["level"], expected[i][0]);
        EXPECT_EQ(runs[i]["seed"], expected[i][1]);
        EXPECT_EQ(runs[i]["won"], true);
        for (const char* key : {"stars", "mushroomsLeft", "gameSeconds", "wallSeconds"})
            EXPECT_TRUE(runs[i].contains(key)) << key;
    }
    // Levels 1 and 2 share a wave plan: with the same seed they play the same battle,
    // whichever process ran it.
    EXPECT_EQ(runs[0]["mushroomsLeft"], runs[2]["mushroomsLeft"]);
}

}  // namespace
}  // namespace sg
