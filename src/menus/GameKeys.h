// SPDX-License-Identifier: MIT
// The game's keys, one row each in the order the KEYS list shows them: what the list
// (and the README) calls a key, what it does, and what a script calls it. The SDL
// backend maps the keyboard's codes to these keys; KeyboardControls and the tick act
// on them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Input.h"

namespace sg {

struct GameKey {
    Key first;  // one key, or a run of keys that share the row (the digits)
    Key last;
    std::string_view label;  // on the KEYS list
    std::string_view does;   // on the KEYS list
    // `key NAME` in a script: for a run, the names of its keys in order, one character
    // each; empty: no script presses it (the window's own key).
    std::string_view scriptName;
};

[[nodiscard]] std::span<const GameKey> GameKeys();

// The key a script names; none for a name the script does not know.
[[nodiscard]] std::optional<Key> KeyFromScriptName(std::string_view name);

// The names a script may use, in the order of Key, a run as its ends:
// "back, 1 to 8, P, M, Enter".
[[nodiscard]] std::string ScriptKeyNames();

}  // namespace sg
