// SPDX-License-Identifier: MIT
// The table of the game's keys: every key in one row, the names a script uses, and the
// README's table of keys following it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "menus/GameKeys.h"

namespace sg {
namespace {

TEST(GameKeys, EveryKeyHasOneRowAndARunNamesEachOfItsKeys) {
    std::vector<int> rowsOf(static_cast<int>(Key::DoubleSpeed) + 1, 0);
    for (const GameKey& row : GameKeys()) {
        SCOPED_TRACE(std::string(row.label));
        // A key with no label is no desktop key: a script must be able to press it.
        EXPECT_FALSE(row.label.empty() && row.scriptName.empty());
        EXPECT_FALSE(row.does.empty());
        ASSERT_LE(row.first, row.last);
        for (int key = static_cast<int>(row.first); key <= static_cast<int>(row.last); ++key) ++rowsOf.at(key);
        if (row.first != row.last) {
            EXPECT_EQ(row.scriptName.size(), static_cast<std::size_t>(row.last) - static_cast<std::size_t>(row.first) + 1);
        }
    }
    for (std::size_t key = 0; key < rowsOf.size(); ++key) EXPECT_EQ(rowsOf[key], 1) << "key " << key;
}

TEST(GameKeys, AScriptNamesTheKeysItMayPress) {
    const struct {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"back", Key::Back}, {"1", Key::Digit1}, {"5", Key::Digit5}, {"8", Key::Digit8}, {"P", Key::Pause},
        {"M", Key::Mute}, {"Enter", Key::Enter}, {"escape", Key::Escape}, {"F", Key::DoubleSpeed},
        // The window's own key, other spellings and other keys are not a script's.
        {"F11", std::nullopt}, {"Esc", std::nullopt}, {"f", std::nullopt}, {"p", std::nullopt}, {"enter", std::nullopt},
        {"0", std::nullopt}, {"9", std::nullopt}, {"12", std::nullopt}, {"", std::nullopt}, {"Q", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyFromScriptName(c.name), c.key) << '"' << c.name << '"';
    EXPECT_EQ(ScriptKeyNames(), "back, 1 to 8, P, M, Enter, escape, F");
}

// The keys column of the README's table, row by row.
std::vector<std::string> ReadmeKeys() {
    std::ifstream readme(std::string(SG_TEST_DATA_DIR) + "/../README.md");
    std::vector<std::string> keys;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "| key | does |") {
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
    std::vector<std::string> labels;
    for (const GameKey& row : GameKeys())
        if (!row.label.empty()) labels.emplace_back(row.label);
    EXPECT_EQ(ReadmeKeys(), labels);
}

}  // namespace
}  // namespace sg
