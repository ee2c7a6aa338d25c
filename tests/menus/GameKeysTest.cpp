// SPDX-License-Identifier: MIT
// The tables of the game's keys and a controller's buttons: every key in one row, the
// names a script uses, and the README's tables following them.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "menus/GameKeys.h"

namespace sg {
namespace {

// How many rows of the table hold each key.
std::vector<int> RowsOfEachKey(std::span<const GameKey> table) {
    std::vector<int> rowsOf(kKeyCount, 0);
    for (const GameKey& row : table) {
        SCOPED_TRACE(std::string(row.label));
        // A key with no label is no desktop key: a script must be able to press it.
        EXPECT_FALSE(row.label.empty() && row.scriptName.empty());
        EXPECT_FALSE(row.does.empty());
        EXPECT_LE(row.first, row.last);
        for (int key = static_cast<int>(row.first); key <= static_cast<int>(row.last); ++key) ++rowsOf.at(key);
    }
    return rowsOf;
}

TEST(GameKeys, EveryKeyHasOneRow) {
    const std::vector<int> keyboard = RowsOfEachKey(GameKeys());
    const std::vector<int> pad = RowsOfEachKey(PadButtons());
    for (int key = 0; key < kKeyCount; ++key) {
        EXPECT_LE(pad[key], 1) << "key " << key;
        // The shoulders' steps through the strip are the controller's alone.
        const bool padOnly = key == static_cast<int>(Key::ShopPrevious) || key == static_cast<int>(Key::ShopNext);
        EXPECT_EQ(keyboard[key], padOnly ? 0 : 1) << "key " << key;
        if (padOnly) {
            EXPECT_EQ(pad[key], 1) << "key " << key;
        }
    }
}

// A run's names as the table writes them: words with blanks between, or one character each.
std::vector<std::string> SplitNames(const GameKey& row) {
    const std::string all(row.scriptName);
    if (row.first == row.last) return {all};
    std::vector<std::string> names;
    if (all.find(' ') == std::string::npos) {
        for (char c : all) names.emplace_back(1, c);
        return names;
    }
    std::istringstream words(all);
    for (std::string word; words >> word;) names.push_back(word);
    return names;
}

TEST(GameKeys, EachKeyOfARowAnswersToItsName) {
    for (const auto& [table, find] : {std::pair{GameKeys(), &KeyFromScriptName}, std::pair{PadButtons(), &KeyFromPadName}})
        for (const GameKey& row : table) {
            if (row.scriptName.empty()) continue;
            const std::vector<std::string> names = SplitNames(row);
            ASSERT_EQ(names.size(), static_cast<std::size_t>(row.last) - static_cast<std::size_t>(row.first) + 1)
                << row.label;
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(find(names[i]), static_cast<Key>(static_cast<int>(row.first) + static_cast<int>(i))) << names[i];
        }
}

TEST(GameKeys, AScriptNamesTheKeysItMayPress) {
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"back", Key::Back}, {"1", Key::Digit1}, {"5", Key::Digit5}, {"8", Key::Digit8}, {"P", Key::Pause},
        {"M", Key::Mute}, {"Enter", Key::Enter}, {"F11", Key::FullScreen}, {"Up", Key::Up}, {"Down", Key::Down},
        {"Left", Key::Left}, {"Right", Key::Right}, {"Space", Key::Tap}, {"R", Key::Remove}, {"escape", Key::Escape},
        {"F", Key::DoubleSpeed},
        // Other spellings, other keys, and the controller's own names are not the keyboard's.
        {"Esc", std::nullopt}, {"p", std::nullopt}, {"enter", std::nullopt}, {"up", std::nullopt}, {"r", std::nullopt},
        {"f", std::nullopt},
        {"0", std::nullopt}, {"9", std::nullopt}, {"12", std::nullopt}, {"", std::nullopt}, {"Q", std::nullopt},
        {"Up Down", std::nullopt}, {"a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromScriptName(c.name), c.key) << '"' << c.name << '"';
    EXPECT_EQ(ScriptKeyNames(), "back, 1 to 8, P, M, Enter, F11, Up, Down, Left, Right, Space, R, escape, F");
}

TEST(GameKeys, AScriptNamesTheControllersButtons) {
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"up", Key::Up}, {"down", Key::Down}, {"left", Key::Left}, {"right", Key::Right}, {"a", Key::Tap},
        {"b", Key::Escape}, {"start", Key::Pause}, {"lb", Key::ShopPrevious}, {"rb", Key::ShopNext}, {"y", Key::Remove},
        {"A", std::nullopt}, {"x", std::nullopt}, {"Up", std::nullopt}, {"l", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromPadName(c.name), c.key) << '"' << c.name << '"';
    EXPECT_EQ(ScriptPadNames(), "start, up, down, left, right, a, y, lb, rb, b");
}

// The first column of the README's table under that header, row by row.
std::vector<std::string> ReadmeColumn(const std::string& header) {
    std::ifstream readme(std::string(SG_TEST_DATA_DIR) + "/../README.md");
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == header) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.rfind("|---", 0) == 0) continue;
        if (line.empty() || line[0] != '|') break;
        const std::size_t end = line.find('|', 1);
        std::string cell = line.substr(1, end - 1);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        keys.push_back(cell);
    }
    return keys;
}

TEST(GameKeys, TheReadmeListsTheKeysAsTheGameDoes) {
    for (const auto& [header, table] : {std::pair{"| key | does |", GameKeys()}, std::pair{"| controller | does |", PadButtons()}}) {
        std::vector<std::string> labels;
        for (const GameKey& row : table)
            if (!row.label.empty()) labels.emplace_back(row.label);  // the phone's back key is no desktop key
        EXPECT_EQ(ReadmeColumn(header), labels) << header;
    }
}

}  // namespace
}  // namespace sg
