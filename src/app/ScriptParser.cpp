// SPDX-License-Identifier: MIT
// Script syntax: every line is split and checked (by its command's row) before the first one runs.
#include "app/ScriptParser.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/ScriptCommands.h"
#include "platform/CitedInput.h"

namespace sg {

namespace {

// Stripping "\r" as well lets a script with CRLF line ends parse like one without; a text of
// blanks alone comes back empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Returns an error text for a malformed command, or nothing.
std::optional<std::string> Check(const ScriptCommand& command) {
    const ScriptCommandRow* row = FindScriptCommand(command.name);
    if (!row) return "unknown command " + CiteInput(command.name);
    return row->check(command);
}

}  // namespace

ScriptParseResult ParseScript(std::istream& input) {
    ScriptParseResult result;
    std::string raw;
    int line = 0;
    while (std::getline(input, raw)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script.
        ++line;
        // There is no quoting: a "#" cuts the line even inside an argument, so "click a#b" is read
        // as "click a".
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        const std::string text = Trim(raw);
        if (text.empty()) continue;
        ScriptCommand command;
        command.line = line;
        std::istringstream words(text);
        words >> command.name;
        for (std::string word; words >> word;) command.words.push_back(word);
        // The text is already trimmed, so its first blank ends the name. The rest keeps its inner
        // spacing, where the words lose it.
        const auto after = text.find_first_of(" \t");
        command.rest = after == std::string::npos ? std::string() : Trim(text.substr(after));
        if (auto error = Check(command)) {
            result.error = "line " + std::to_string(line) + ": " + *error;
            // Drops the good lines before the bad one, so an error comes with no commands to run.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParseResult ParseScriptFile(const std::string& path) {
    if (path == "-") return ParseScript(std::cin);
    ScriptParseResult result;
    std::error_code ignored;
    // With the error code this doesn't throw; a failed query counts as no folder and falls through
    // to the open below.
    if (std::filesystem::is_directory(path, ignored)) {
        result.error = "cannot open script " + CiteInput(path) + ": it is a folder";
        return result;
    }
    std::ifstream file(path);
    if (!file) {
        result.error = "cannot open script " + CiteInput(path);
        return result;
    }
    result = ParseScript(file);
    // A failed read ends the line loop just as the end of the file does; only bad() tells them
    // apart.
    if (file.bad() && !result.error) {
        result.commands.clear();
        result.error = "cannot read script " + CiteInput(path);
    }
    return result;
}

}  // namespace sg
