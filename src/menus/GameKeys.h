// SPDX-License-Identifier: MIT
// The game's keys, one row each in the order the KEYS list shows them: what the list
// (and the README) calls a key, what it does, and what a script calls it; and the same
// for a game controller's buttons, which stand for the same keys. The SDL backend maps
// the keyboard's codes and the controller's buttons to these keys; KeyboardControls and
// the tick act on them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Input.h"

namespace sg {

struct GameKey {
    Key first;  // one key, or a run of keys that share the row (the digits, the arrows)
    Key last;
    std::string_view label;  // on the KEYS list
    std::string_view does;   // on the KEYS list
    // The name a script presses it by (`key NAME`, `pad NAME`); for a run, the names of
    // its keys in order: one character each, or words with a blank between them.
    // Empty: no script presses it.
    std::string_view scriptName;
};

// The keyboard's keys, and the controller's buttons. Every key is in one row of the
// keyboard's table but the controller's shoulder buttons, which step through the shop
// strip and have no key of their own.
[[nodiscard]] std::span<const GameKey> GameKeys();
[[nodiscard]] std::span<const GameKey> PadButtons();

// The key that a script's name stands for in that table; none for a name it lacks.
[[nodiscard]] std::optional<Key> KeyFromScriptName(std::string_view name);
[[nodiscard]] std::optional<Key> KeyFromPadName(std::string_view name);

// What a script calls the key in that table; none for a key the table lacks.
[[nodiscard]] std::optional<std::string> ScriptNameOfKey(Key key);
[[nodiscard]] std::optional<std::string> PadNameOfKey(Key key);

// The names a script may use, in the order of Key, a run of characters as its ends:
// "back, 1 to 8, P, M, Enter, ...".
[[nodiscard]] std::string ScriptKeyNames();
[[nodiscard]] std::string ScriptPadNames();

}  // namespace sg
