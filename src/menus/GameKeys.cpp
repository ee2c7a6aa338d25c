// SPDX-License-Identifier: MIT
// The tables of the game's keys and of a controller's buttons.
#include "menus/GameKeys.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sg {

namespace {

// In the order a newcomer needs them.
constexpr std::array<GameKey, 11> kGameKeys{{
    {Key::Digit1, Key::Digit8, "1 - 8", "choose a defender in the shop strip, left to right", "12345678"},
    {Key::Up, Key::Right, "Arrows", "move the cursor on the field, or between buttons", "Up Down Left Right"},
    {Key::Tap, Key::Tap, "Space", "tap what the cursor is on", "Space"},
    {Key::Remove, Key::Remove, "R", "the REMOVE tool: a tap takes a defender off", "R"},
    {Key::Pause, Key::Pause, "P", "pause and resume the battle", "P"},
    {Key::DoubleSpeed, Key::DoubleSpeed, "F", "double speed on and off", "F"},
    {Key::Enter, Key::Enter, "Enter", "tap as Space; or a message's YES or OK", "Enter"},
    {Key::Escape, Key::Escape, "Esc", "pause a battle; else close a message, or leave", "escape"},
    {Key::Mute, Key::Mute, "M", "sound off and on", "M"},
    {Key::FullScreen, Key::FullScreen, "F11", "full screen on and off", "F11"},
    // The phone's: no desktop key and no line on the list; scripts press it.
    {Key::Back, Key::Back, "", "close a message; with none open, leave", "back"},
}};

// A row from first to last stands for consecutive Key values, and its names must match them in
// order and number, because the lookups below translate by offset. In "lb rb" the first name is
// ShopPrevious and the second ShopNext. Reordering Key or a row's names would silently change what
// a script presses.
constexpr std::array<GameKey, 6> kPadButtons{{
    {Key::Up, Key::Right, "D-pad, stick", "move the cursor, or between buttons", "up down left right"},
    {Key::Tap, Key::Tap, "A", "tap what the cursor is on", "a"},
    {Key::ShopPrevious, Key::ShopNext, "LB, RB", "the defender before or after in the shop strip", "lb rb"},
    {Key::Remove, Key::Remove, "Y", "the REMOVE tool", "y"},
    {Key::Pause, Key::Pause, "Start", "pause and resume the battle", "start"},
    {Key::Escape, Key::Escape, "B", "as Esc", "b"},
}};

bool IsRun(const GameKey& row) { return row.first != row.last; }

// The script's names of the row's keys, in order.
std::vector<std::string_view> NamesOf(const GameKey& row) {
    const std::string_view all = row.scriptName;
    // A single key's name is returned whole, without being split.
    if (!IsRun(row)) return {all};
    std::vector<std::string_view> names;
    // Without blanks each character is a name: "12345678" gives eight, from "1" to "8".
    if (all.find(' ') == std::string_view::npos) {
        for (std::size_t i = 0; i < all.size(); ++i) names.push_back(all.substr(i, 1));
        return names;
    }
    // For "lb rb" the first pass takes "lb" and moves to 3; the second finds no blank, is clamped
    // to the length 5, takes "rb" and moves to 6, which ends the loop. Names must be parted by
    // exactly one blank, or an empty name would slip in.
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t blank = std::min(all.find(' ', start), all.size());
        names.push_back(all.substr(start, blank - start));
        start = blank + 1;
    }
    return names;
}

std::optional<Key> FindName(std::span<const GameKey> table, std::string_view name) {
    // An empty name stands for no key.
    if (name.empty()) return std::nullopt;
    for (const GameKey& row : table) {
        if (row.scriptName.empty()) continue;
        const std::vector<std::string_view> names = NamesOf(row);
        const auto found = std::find(names.begin(), names.end(), name);
        // The name's place in the row is added to the row's first key: "3" is at offset 2, hence
        // Digit1 plus 2. The match is exact, so "R" is a key name and "r" is not.
        if (found != names.end()) return static_cast<Key>(static_cast<int>(row.first) + (found - names.begin()));
    }
    return std::nullopt;
}

std::optional<std::string> NameOf(std::span<const GameKey> table, Key key) {
    for (const GameKey& row : table) {
        // Rows without names are passed over, and the first row whose range holds the key answers.
        // The difference from the row's first key then indexes the names, so Digit4 gives "4".
        if (row.scriptName.empty() || key < row.first || key > row.last) continue;
        return std::string(NamesOf(row)[static_cast<std::size_t>(static_cast<int>(key) - static_cast<int>(row.first))]);
    }
    return std::nullopt;
}

std::string ListNames(std::span<const GameKey> table) {
    std::vector<const GameKey*> rows;
    for (const GameKey& row : table)
        if (!row.scriptName.empty()) rows.push_back(&row);
    // Listed by key value and not in table order; sorting pointers leaves the table, and the order
    // it is shown in, untouched.
    std::sort(rows.begin(), rows.end(), [](const GameKey* a, const GameKey* b) { return a->first < b->first; });
    std::string list;
    auto add = [&](std::string_view text) {
        if (!list.empty()) list += ", ";
        list += text;
    };
    for (const GameKey* row : rows) {
        const std::vector<std::string_view> names = NamesOf(*row);
        // A run of characters reads as its ends; a run of words word by word.
        if (IsRun(*row) && row->scriptName.find(' ') == std::string_view::npos) {
            // The digits come out as "1 to 8", while the arrows are listed as "Up, Down, Left,
            // Right".
            add(std::string(names.front()) + " to " + std::string(names.back()));
            continue;
        }
        for (std::string_view name : names) add(name);
    }
    return list;
}

}  // namespace

// The spans view tables that last as long as the program, so callers may keep them.
std::span<const GameKey> GameKeys() { return kGameKeys; }
std::span<const GameKey> PadButtons() { return kPadButtons; }

// Keyboard and pad names are looked up separately and may lead to the same key: "escape" here and
// "b" on the pad both give Escape.
std::optional<Key> KeyFromScriptName(std::string_view name) { return FindName(kGameKeys, name); }
std::optional<Key> KeyFromPadName(std::string_view name) { return FindName(kPadButtons, name); }

std::optional<std::string> ScriptNameOfKey(Key key) { return NameOf(kGameKeys, key); }
// A key with no pad button, such as Mute, gives none.
std::optional<std::string> PadNameOfKey(Key key) { return NameOf(kPadButtons, key); }

std::string ScriptKeyNames() { return ListNames(kGameKeys); }
std::string ScriptPadNames() { return ListNames(kPadButtons); }

}  // namespace sg
