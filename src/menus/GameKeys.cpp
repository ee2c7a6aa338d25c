// SPDX-License-Identifier: MIT
// The table of the game's keys.
#include "menus/GameKeys.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sg {

namespace {

// In the order a newcomer needs them.
constexpr std::array<GameKey, 8> kGameKeys{{
    {Key::Digit1, Key::Digit8, "1 - 8", "choose a defender in the shop strip, left to right", "12345678"},
    {Key::Pause, Key::Pause, "P", "pause and resume the battle", "P"},
    {Key::DoubleSpeed, Key::DoubleSpeed, "F", "double speed on and off", "F"},
    {Key::Enter, Key::Enter, "Enter", "answer a message with YES or OK", "Enter"},
    {Key::Escape, Key::Escape, "Esc", "pause a battle; elsewhere close a message, or leave", "escape"},
    {Key::Mute, Key::Mute, "M", "sound off and on", "M"},
    {Key::FullScreen, Key::FullScreen, "F11", "full screen on and off", ""},
    // The phone's: no desktop key and no line on the list; scripts press it.
    {Key::Back, Key::Back, "", "closes a message; with none open, leaves the game", "back"},
}};

bool IsRun(const GameKey& row) { return row.first != row.last; }

}  // namespace

std::span<const GameKey> GameKeys() { return kGameKeys; }

std::optional<Key> KeyFromScriptName(std::string_view name) {
    for (const GameKey& row : kGameKeys) {
        if (row.scriptName.empty()) continue;
        if (!IsRun(row)) {
            if (name == row.scriptName) return row.first;
            continue;
        }
        if (name.size() != 1) continue;
        const std::size_t at = row.scriptName.find(name.front());
        if (at != std::string_view::npos) return static_cast<Key>(static_cast<int>(row.first) + static_cast<int>(at));
    }
    return std::nullopt;
}

std::string ScriptKeyNames() {
    std::vector<const GameKey*> rows;
    for (const GameKey& row : kGameKeys)
        if (!row.scriptName.empty()) rows.push_back(&row);
    std::sort(rows.begin(), rows.end(), [](const GameKey* a, const GameKey* b) { return a->first < b->first; });
    std::string names;
    for (const GameKey* row : rows) {
        if (!names.empty()) names += ", ";
        if (IsRun(*row)) {
            names += row->scriptName.front();
            names += " to ";
            names += row->scriptName.back();
        } else {
            names += row->scriptName;
        }
    }
    return names;
}

}  // namespace sg
