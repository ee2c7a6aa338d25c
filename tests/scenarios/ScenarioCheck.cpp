// SPDX-License-Identifier: MIT
// Runs one scenario script and checks its dumps, exit code and errors against the
// expectations written in the script's own comments:
//   #> {json}     after a dump: the dump must contain this JSON (as a subset); several
//                 such lines after one dump must all hold
//   #! exit N     the expected exit code (default 0)
//   #! stderr T   standard error must contain T
//   #! seed N     run with this seed
//   #! save JSON  import this save JSON into the data folder first
//   #! file NAME TEXT  write TEXT and a line end as the file NAME of the data folder first;
//                      more lines for the same NAME add lines to it
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SaveTools.h"
#include "app/ScriptRunner.h"
#include "platform/headless/ScratchFolder.h"
#include "platform/posix/PosixFileSystem.h"

using nlohmann::json;

namespace {

// Runs a script and holds its output against the expectations in its comments. ReadExpectations
// goes through the file first and opens one group of JSON parts for each dump command; main then
// prepares a scratch data folder, runs the same file with its output kept in memory, and pairs the
// printed lines with the groups by position. That pairing relies on each dump printing exactly one
// line. A fault in the setup ends the program at once, while failed checks are gathered so that
// one run reports them all. The program returns 0 when everything holds, 1 on a failure and 2 on
// wrong usage.
struct Expectations {
    // A dump without expectations still has its empty group here, so the dumps after it keep their
    // index.
    std::vector<std::vector<json>> dumps;  // per dump command, in order: what it must contain
    int exitCode = 0;
    std::vector<std::string> stderrTexts;
    std::uint32_t seed = 1;
    std::optional<std::string> save;
    std::vector<std::pair<std::string, std::string>> files;  // name, text
};

// Cuts "\r" as well, so scripts with CRLF line ends read the same: "  dump\r" gives "dump". Text
// of nothing but blanks gives an empty string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Stops at the first bad line with its number in error; out then holds what was read up to there.
bool ReadExpectations(const std::string& path, Expectations& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        const std::string text = Trim(line);
        if (text.rfind("#>", 0) == 0) {
            // An expectation belongs to the latest dump above it, so there must be one.
            if (out.dumps.empty()) {
                error = "line " + std::to_string(number) + ": #> before any dump";
                return false;
            }
            try {
                out.dumps.back().push_back(json::parse(text.substr(2)));
            } catch (const std::exception& e) {
                error = "line " + std::to_string(number) + ": bad expectation JSON: " + e.what();
                return false;
            }
        } else if (text.rfind("#!", 0) == 0) {
            // For "#! file a.txt one two" the directive is "file" and rest becomes "a.txt one
            // two", which the file branch splits at its first blank into the name "a.txt" and the
            // line "one two".
            std::istringstream words(text.substr(2));
            std::string directive;
            words >> directive;
            std::string rest;
            std::getline(words, rest);
            rest = Trim(rest);
            if (directive == "exit") out.exitCode = std::stoi(rest);
            else if (directive == "stderr") out.stderrTexts.push_back(rest);
            else if (directive == "seed") out.seed = static_cast<std::uint32_t>(std::stoul(rest));
            else if (directive == "save") out.save = rest;
            else if (directive == "file") {
                const auto blank = rest.find(' ');
                const std::string name = rest.substr(0, blank);
                if (name.empty() || name.find('/') != std::string::npos) {
                    error = "line " + std::to_string(number) + ": #! file needs a file name of the data folder";
                    return false;
                }
                // A name without text adds an empty line.
                const std::string line = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
                // More lines for the same file follow its first.
                const auto same = std::find_if(out.files.begin(), out.files.end(), [&](const auto& file) { return file.first == name; });
                // Lines are joined without a final line end, because main adds one when it writes
                // the file: "a" then "b" ends up as "a\nb\n".
                if (same != out.files.end())
                    same->second += "\n" + line;
                else
                    out.files.emplace_back(name, line);
            }
            else {
                error = "line " + std::to_string(number) + ": unknown directive " + directive;
                return false;
            }
        } else {
            // A comment after the command is cut off first, so "dump  # after the tap" counts too.
            // Blank lines and plain comments come out empty and add nothing.
            const std::string command = Trim(text.substr(0, text.find('#')));
            if (command == "dump") out.dumps.emplace_back();
        }
    }
    return true;
}

// Every key of `expected` is in `actual` with a matching value; arrays match element-wise.
bool Matches(const json& expected, const json& actual, const std::string& path, std::string& why) {
    // Keys that only the dump has are ignored at every depth: {"a":{"b":1}} matches
    // {"a":{"b":1,"c":2},"d":3}. The path grows with each step down, so why names the exact place
    // that differs.
    if (expected.is_object()) {
        if (!actual.is_object()) {
            why = path + ": expected an object, got " + actual.dump();
            return false;
        }
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key)) {
                why = path + "." + key + ": missing";
                return false;
            }
            if (!Matches(value, actual.at(key), path + "." + key, why)) return false;
        }
        return true;
    }
    // Arrays must have equal length, but their elements go through Matches again: [{"x":1}]
    // matches [{"x":1,"y":2}] and not an array of two.
    if (expected.is_array()) {
        if (!actual.is_array() || actual.size() != expected.size()) {
            why = path + ": expected " + expected.dump() + ", got " + actual.dump();
            return false;
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!Matches(expected[i], actual[i], path + "[" + std::to_string(i) + "]", why)) return false;
        return true;
    }
    // The JSON library compares numbers by value, so an expected 1 equals a dumped 1.0.
    if (expected != actual) {
        why = path + ": expected " + expected.dump() + ", got " + actual.dump();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: scenario_check FILE.sgs\n";
        return 2;
    }
    const std::string path = argv[1];
    Expectations expected;
    std::string error;
    if (!ReadExpectations(path, expected, error)) {
        std::cerr << path << ": " << error << "\n";
        return 1;
    }

    const sg::ScratchFolder folder("sg-scenario-" + std::filesystem::path(path).stem().string());
    if (folder.Path().empty()) {
        std::cerr << path << ": no temporary data folder could be made\n";
        return 1;
    }
    sg::PosixFileSystem files;

    if (expected.save) {
        const std::string importFile = folder.File("import.json");
        std::ofstream(importFile) << *expected.save;
        std::ostringstream out, err;
        if (sg::RunSaveImport(folder.Path(), importFile, out, err) != 0) {
            std::cerr << path << ": the #! save JSON did not import: " << err.str();
            return 1;
        }
    }

    // Written after the import, so a #! file with the name of a file the import made replaces it.
    for (const auto& [name, text] : expected.files) std::ofstream(folder.File(name)) << text << "\n";

    std::ostringstream out, err;
    sg::ScriptOptions options;
    options.dataFolder = folder.Path();
    options.seed = expected.seed;
    options.files = &files;
    const int code = sg::RunScriptFile(path, options, out, err);

    bool ok = true;
    // Only notes the failure and lets the checks go on; ok decides the exit code at the end.
    auto fail = [&](const std::string& what) {
        std::cerr << path << ": " << what << "\n";
        ok = false;
    };
    if (code != expected.exitCode) fail("exit code " + std::to_string(code) + ", expected " + std::to_string(expected.exitCode));
    for (const std::string& text : expected.stderrTexts)
        if (err.str().find(text) == std::string::npos) fail("standard error lacks \"" + text + "\"");
    // Error output is allowed only when the script announces it, by a stderr text or by an exit
    // code other than 0.
    if (expected.stderrTexts.empty() && expected.exitCode == 0 && !err.str().empty()) fail("unexpected error output");

    std::istringstream lines(out.str());
    std::string line;
    std::size_t index = 0;
    while (std::getline(lines, line)) {
        // A line is parsed only when its dump has expectations. Lines beyond the last known dump
        // are still counted, for the comparison after the loop.
        if (index < expected.dumps.size() && !expected.dumps[index].empty()) {
            json actual;
            try {
                actual = json::parse(line);
            } catch (const std::exception& e) {
                fail("dump " + std::to_string(index + 1) + " is not JSON: " + line);
                // The continue skips the increment at the end of the loop, so the line is counted
                // here; otherwise later lines would be held against the wrong group.
                ++index;
                continue;
            }
            for (const json& part : expected.dumps[index]) {
                std::string why;
                if (!Matches(part, actual, "dump " + std::to_string(index + 1), why)) fail(why);
            }
        }
        ++index;
    }
    // Left out for a failing script, which may have stopped before its later dumps.
    if (code == 0 && index != expected.dumps.size())
        fail("printed " + std::to_string(index) + " dumps, the script has " + std::to_string(expected.dumps.size()));
    if (!ok) std::cerr << "--- standard error ---\n" << err.str();
    return ok ? 0 : 1;
}
