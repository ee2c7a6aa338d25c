// SPDX-License-Identifier: MIT
// Parsing of the command line into one command and its options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/RendererChoice.h"

namespace sg {

enum class CommandKind { Play, Script, SaveShow, SaveImport, Sim, Replay, Report, Help, Version };

struct CommandLine {
    CommandKind kind = CommandKind::Play;
    std::string file;                 // script path ("-" for stdin), the JSON to import or the replay
    std::optional<std::string> dataDir;
    std::uint32_t seed = 1;
    bool seedGiven = false;
    bool verbose = false;
    std::optional<std::string> screenshot;  // play: write what the window shows and exit
    int frames = 60;
    std::optional<std::string> script;      // play with --screenshot: run this script first
    std::optional<RendererChoice> renderer;  // play: --renderer auto|software|accelerated
    std::optional<std::string> replay;      // play: watch this replay in the window
    // replay
    bool report = false;       // add the battle's figures per lane
    bool printScript = false;  // print the replay as a scenario script instead
    // sim
    std::optional<int> level;
    bool allLevels = false;
    int runs = 1;
};

struct ParseResult {
    std::optional<CommandLine> command;
    std::string error;  // one line naming what is wrong, when command is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
const char* Usage();

}  // namespace sg
