// SPDX-License-Identifier: MIT
// Reading a scenario script: one command per line, checked whole before anything runs.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace sg {

struct ScriptCommand {
    int line = 0;
    std::string name;                // click, tap, tapcell, step, ...
    std::vector<std::string> words;  // the arguments, split on blanks
    std::string rest;                // everything after the name (ad failure messages)
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // "line N: ..." for the first malformed line
};

ScriptParseResult ParseScript(std::istream& input);
// The script in a file, or on standard input for "-"; a file that cannot be opened or
// read (a folder, say) gives an error that names it.
ScriptParseResult ParseScriptFile(const std::string& path);

}  // namespace sg
