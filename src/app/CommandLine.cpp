// SPDX-License-Identifier: MIT
// Command line: `shroomguard [COMMAND] [OPTIONS]`, options anywhere, last one wins.
#include "app/CommandLine.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "platform/CitedInput.h"
#include "scene/SceneLayout.h"

namespace sg {

// Turns the argument list into one command with its options, or into a one-line error. A loop
// first sorts the arguments: options are stored as they are met, so a later one overwrites an
// earlier one, and bare words are collected in order. Only after the loop is the first word read
// as the verb and the rest as its operands, which lets options stand on either side of them.
// Checks on combinations come last because they need both the verb and the options. The first
// problem found ends the parsing, and the result then holds no command.
const char* Usage() {
    return "usage: shroomguard                       play in a window\n"
           "       shroomguard script FILE|-         run a scenario script headless\n"
           "       shroomguard save show             print both save records as JSON\n"
           "       shroomguard save import FILE|-    replace both save files from such JSON\n"
           "       shroomguard sim --level N|--all [--runs K]   let the bot play campaign levels\n"
           "       shroomguard replay FILE [--report | --script]   replay a battle headless\n"
           "       shroomguard report                 write a bug report with the last battle's replay\n"
           "       shroomguard --help | --version\n"
           "options: --data-dir DIR, --seed N, --verbose,\n"
           "         --screenshot FILE.png [--frames N] [--script FILE]   (play: capture the window)\n"
           "         --replay FILE   (play: watch a battle's replay in the window)\n"
           "         --renderer auto|software|accelerated   (play: which renderer draws; --verbose says which)\n";
}

namespace {

// Succeeds only when the whole text is one number that fits Int. from_chars stops at the first
// foreign character, so "12x" reads 12 and is then refused because ptr is not at the end. An
// unsigned Int takes no minus sign, and a value too large for the type comes back as an error in
// ec.
template <class Int>
bool ParseInt(std::string_view text, Int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Names the options that consume a value. A new one needs an entry here as well as a branch in the
// chain below; without the entry it is reported as unknown before the chain is reached.
bool IsValueOption(std::string_view name) {
    return name == "--data-dir" || name == "--seed" || name == "--screenshot" || name == "--frames" ||
           name == "--script" || name == "--level" || name == "--runs" || name == "--replay" || name == "--renderer";
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine command;
    std::vector<std::string> words;
    bool help = false, version = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" counts as a word, so it can stand where a FILE is expected. So does anything
        // with a single dash, which in first place ends as an unknown command. A bare "--" passes
        // this test and is refused as an unknown option.
        if (argument.size() < 2 || argument.rfind("--", 0) != 0) {
            words.push_back(argument);
            continue;
        }
        std::string name = argument;
        std::optional<std::string> value;
        // The split is at the first equals sign, so "--data-dir=a=b" gives the value "a=b".
        // "--seed=" gives an empty value, which is not the same as none: it does not fetch the
        // next argument.
        if (const auto equals = argument.find('='); equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        // The flags are dealt with before the search for a value, so the argument after a flag is
        // never swallowed.
        if (name == "--help") { help = true; continue; }
        if (name == "--version") { version = true; continue; }
        if (name == "--verbose") { command.verbose = true; continue; }
        if (name == "--all") { command.allLevels = true; continue; }
        if (name == "--report") { command.report = true; continue; }
        // After the command replay, --script asks for the replay as a script; before any
        // command it names the script of a window's capture.
        if (name == "--script" && !words.empty() && words[0] == "replay") {
            // Only a value attached with an equals sign can be caught here; in "replay --script x"
            // the x stays in place and becomes the next word.
            if (value) return {std::nullopt, "option --script of replay takes no value, not " + CiteInput(*value)};
            command.printScript = true;
            continue;
        }
        // Tested before the value is fetched, so an unknown option at the end of the line is
        // called unknown rather than short of a value.
        if (!IsValueOption(name)) return {std::nullopt, "unknown option " + CiteInput(name)};
        if (!value) {
            if (i + 1 >= arguments.size()) return {std::nullopt, "option " + name + " needs a value"};
            // The next argument is taken whatever it looks like, and advancing i keeps the loop
            // from reading it a second time.
            value = arguments[++i];
        }
        if (name == "--data-dir") {
            // DataFolderFromOptions treats an empty folder as not given and would quietly fall
            // back to the environment variable, so an empty value is stopped here.
            if (value->empty()) return {std::nullopt, "option --data-dir needs a folder"};
            command.dataDir = *value;
        } else if (name == "--seed") {
            if (!ParseInt(*value, command.seed)) return {std::nullopt, "option --seed needs a number from 0 to 4294967295, not " + CiteInput(*value)};
            // Keeps an explicit "--seed 1" apart from the default seed, which is also 1.
            command.seedGiven = true;
        } else if (name == "--screenshot") {
            command.screenshot = *value;
        } else if (name == "--frames") {
            if (!ParseInt(*value, command.frames) || command.frames < 1) return {std::nullopt, "option --frames needs a positive number, not " + CiteInput(*value)};
        } else if (name == "--script") {
            command.script = *value;
        } else if (name == "--replay") {
            command.replay = *value;
        } else if (name == "--level") {
            // Parsed into a local first, so the optional in the command is filled only once the
            // level is known to be in range.
            int level = 0;
            if (!ParseInt(*value, level) || level < 1 || level > layout::kCampaignLevels)
                return {std::nullopt, "option --level needs a level number from 1 to " + std::to_string(layout::kCampaignLevels) +
                                          ", not " + CiteInput(*value)};
            command.level = level;
        } else if (name == "--renderer") {
            command.renderer = ParseRendererChoice(*value);
            if (!command.renderer) return {std::nullopt, "option --renderer needs auto, software or accelerated, not " + CiteInput(*value)};
        } else if (name == "--runs") {
            if (!ParseInt(*value, command.runs) || command.runs < 1) return {std::nullopt, "option --runs needs a positive number, not " + CiteInput(*value)};
        }
    }

    // Help is settled before the words are looked at, so it works beside any command. An option
    // error met in the loop has already returned by now.
    if (help) { command.kind = CommandKind::Help; return {command, {}}; }
    if (version) {
        if (!words.empty()) return {std::nullopt, "option --version takes no command or file, not " + CiteInput(words[0])};
        command.kind = CommandKind::Version;
        return {command, {}};
    }

    // No words means playing in a window. This branch always returns, so the checks at the end of
    // the function run only when a verb was given.
    if (words.empty()) {
        command.kind = CommandKind::Play;
        if (command.script && !command.screenshot) return {std::nullopt, "option --script needs --screenshot (use `shroomguard script FILE` to run a script headless)"};
        if (command.replay && command.screenshot) return {std::nullopt, "option --replay watches a replay in the window, not with --screenshot"};
        if (command.report) return {std::nullopt, "option --report is for the command replay"};
        return {command, {}};
    }
    const std::string& verb = words[0];
    if (verb == "script") {
        if (words.size() != 2) return {std::nullopt, "command script needs exactly one FILE (or - for standard input)"};
        command.kind = CommandKind::Script;
        command.file = words[1];
    } else if (verb == "save") {
        // The size is tested before words[1] is read, so a bare "save" falls to the last branch,
        // as does "save show" with a further word.
        if (words.size() >= 2 && words[1] == "show" && words.size() == 2) {
            command.kind = CommandKind::SaveShow;
        } else if (words.size() >= 2 && words[1] == "import") {
            if (words.size() != 3) return {std::nullopt, "command save import needs exactly one FILE (or - for standard input)"};
            command.kind = CommandKind::SaveImport;
            command.file = words[2];
        } else {
            return {std::nullopt, "command save needs show or import FILE"};
        }
    } else if (verb == "replay") {
        if (words.size() != 2) return {std::nullopt, "command replay needs exactly one FILE"};
        // printScript can be set only when the first word is replay, so no other command has to
        // check for it.
        if (command.report && command.printScript) return {std::nullopt, "command replay takes --report or --script, not both"};
        command.kind = CommandKind::Replay;
        command.file = words[1];
    } else if (verb == "report") {
        if (words.size() != 1) return {std::nullopt, "unexpected argument " + CiteInput(words[1])};
        command.kind = CommandKind::Report;
    } else if (verb == "sim") {
        if (words.size() != 1) return {std::nullopt, "unexpected argument " + CiteInput(words[1])};
        if (!command.level && !command.allLevels) return {std::nullopt, "command sim needs --level N or --all"};
        command.kind = CommandKind::Sim;
    } else {
        return {std::nullopt, "unknown command " + CiteInput(verb)};
    }
    // Picks one option to name in the message, in this order when several were given; null means
    // that none of them was.
    const char* playOnly = command.screenshot ? "--screenshot" : command.script ? "--script" : command.replay ? "--replay" : nullptr;
    if (command.kind != CommandKind::Play && playOnly)
        return {std::nullopt, std::string("option ") + playOnly + " is for playing in a window, not for " + verb};
    if (command.kind != CommandKind::Play && command.renderer)
        return {std::nullopt, "option --renderer is for playing in a window, not for " + verb};
    if (command.kind != CommandKind::Replay && command.report)
        return {std::nullopt, "option --report is for the command replay, not for " + verb};
    return {command, {}};
}

}  // namespace sg
