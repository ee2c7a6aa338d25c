// SPDX-License-Identifier: MIT
// The script's commands, one row each: its name, the check of its arguments (which
// the parser runs on every line before anything runs) and what it does (which the
// runner calls). Neither the parser nor the runner knows a command of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sg {

class ScriptRunner;
struct ScriptCommand;

struct ScriptCommandRow {
    std::string_view name;
    // Why the line's arguments are malformed, or nothing when they are good.
    std::optional<std::string> (*check)(const ScriptCommand& command);
    // Dumps and the commands that move time still run once the game has quit; the
    // others would reach nothing, and do nothing.
    bool runsAfterQuit;
    // Runs a checked command; false with the reason when it cannot (a hidden button).
    bool (*run)(ScriptRunner& runner, const ScriptCommand& command, std::string& error);
};

// The row of a command; none for a name the script does not know.
[[nodiscard]] const ScriptCommandRow* FindScriptCommand(std::string_view name);

}  // namespace sg
