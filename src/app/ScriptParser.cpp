// SPDX-License-Identifier: MIT
// Script syntax: every line is checked before the first one runs.
#include "app/ScriptParser.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <type_traits>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/CitedInput.h"

namespace sg {

namespace {

bool IsInt(const std::string& text) {
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// A decimal number that the runner's conversion (strtod, or strtof for `float`)
// takes without a range error; none otherwise.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const Number value = std::is_same_v<Number, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

const std::set<std::string>& KeyNames() {
    static const std::set<std::string> names{"back", "escape", "1", "2", "3", "4", "5", "6", "7", "8", "P", "M", "Enter", "F"};
    return names;
}

// Returns an error text for a malformed command, or nothing.
std::optional<std::string> Check(const ScriptCommand& command) {
    const auto& w = command.words;
    const std::string& name = command.name;
    auto count = [&](std::size_t n) -> std::optional<std::string> {
        if (w.size() != n) return name + " takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return std::nullopt;
    };
    if (name == "click") return count(1);
    if (name == "tap") {
        if (auto e = count(2)) return e;
        for (const std::string& word : w) {
            const std::optional<float> value = ParseNumber<float>(word);
            if (!value || std::abs(*value) > kMaxTapPoints) return "tap needs two numbers X Y from -1000000 to 1000000";
        }
        return std::nullopt;
    }
    if (name == "hover") {
        if (auto e = count(2)) return e;
        for (const std::string& word : w) {
            const std::optional<float> value = ParseNumber<float>(word);
            if (!value || std::abs(*value) > kMaxTapPoints) return "hover needs two numbers X Y from -1000000 to 1000000";
        }
        return std::nullopt;
    }
    if (name == "tapcell" || name == "hovercell") {
        if (auto e = count(2)) return e;
        if (!IsInt(w[0]) || std::stoll(w[0]) < 1 || std::stoll(w[0]) > 5) return name + " needs a row from 1 to 5";
        if (!IsInt(w[1]) || std::stoll(w[1]) < 0 || std::stoll(w[1]) > 8) return name + " needs a column from 0 to 8";
        return std::nullopt;
    }
    if (name == "tapmushroom" || name == "dump" || name == "restart") return count(0);
    if (name == "step") {
        if (auto e = count(1)) return e;
        if (!IsInt(w[0]) || std::stoll(w[0]) < 0 || std::stoll(w[0]) > 100'000'000) return "step needs a whole number of steps";
        return std::nullopt;
    }
    if (name == "wait" || name == "clock") {
        if (auto e = count(1)) return e;
        const std::optional<double> seconds = ParseNumber<double>(w[0]);
        if (!seconds) return name + " needs a number of seconds";
        if (name == "wait" && *seconds < 0.0) return "wait needs seconds that are not negative";
        if (name == "wait" && *seconds > kMaxWaitSeconds) return "wait seconds out of range (at most 35791394)";
        if (std::abs(*seconds) > 1e9) return name + " seconds out of range";
        return std::nullopt;
    }
    if (name == "key") {
        if (auto e = count(1)) return e;
        if (!KeyNames().count(w[0])) return "unknown key " + CiteInput(w[0]) + " (keys: back, escape, 1 to 8, P, M, Enter, F)";
        return std::nullopt;
    }
    if (name == "focus") {
        if (auto e = count(1)) return e;
        if (w[0] != "lost" && w[0] != "gained") return "focus needs lost or gained";
        return std::nullopt;
    }
    if (name == "set") {
        if (auto e = count(2)) return e;
        if (w[0] != "countMushroom" && w[0] != "activeLevel") return "set knows countMushroom and activeLevel, not " + CiteInput(w[0]);
        if (!IsInt(w[1])) return "set needs a whole number";
        const long long value = std::stoll(w[1]);
        if (value < INT32_MIN || value > INT32_MAX) return "set value out of the 32-bit range";
        return std::nullopt;
    }
    if (name == "start") {
        if (auto e = count(1)) return e;
        if (w[0] != "Battle" && w[0] != "Campaing") return "start needs Battle or Campaing";
        return std::nullopt;
    }
    if (name == "ad") {
        if (w.size() < 2) return "ad needs a service and an event";
        const std::string& kind = w[0];
        const std::string& event = w[1];
        if (kind == "interstitial" || kind == "rewarded" || kind == "banner") {
            const bool failed = event == "failed";
            if (failed) return std::nullopt;  // the message may be empty or many words
            if (w.size() != 2) return "ad " + kind + " " + CiteInput(event) + " takes no more words";
            if (event == "loaded") return std::nullopt;
            if (kind == "interstitial" && event == "closed") return std::nullopt;
            if (kind == "rewarded" && (event == "reward" || event == "closed")) return std::nullopt;
            return "unknown ad event " + CiteInput(kind + " " + event);
        }
        if (kind == "video") {
            if (event == "ready" && w.size() == 3) return std::nullopt;
            if (event == "finish" && w.size() == 4 && (w[3] == "finished" || w[3] == "skipped" || w[3] == "failed"))
                return std::nullopt;
            return "ad video needs ready PLACEMENT or finish PLACEMENT finished|skipped|failed";
        }
        return "unknown ad service " + CiteInput(kind);
    }
    return "unknown command " + CiteInput(name);
}

}  // namespace

ScriptParseResult ParseScript(std::istream& input) {
    ScriptParseResult result;
    std::string raw;
    int line = 0;
    while (std::getline(input, raw)) {
        ++line;
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        const std::string text = Trim(raw);
        if (text.empty()) continue;
        ScriptCommand command;
        command.line = line;
        std::istringstream words(text);
        words >> command.name;
        for (std::string word; words >> word;) command.words.push_back(word);
        const auto after = text.find_first_of(" \t");
        command.rest = after == std::string::npos ? std::string() : Trim(text.substr(after));
        if (auto error = Check(command)) {
            result.error = "line " + std::to_string(line) + ": " + *error;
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
    if (file.bad() && !result.error) {
        result.commands.clear();
        result.error = "cannot read script " + CiteInput(path);
    }
    return result;
}

}  // namespace sg
