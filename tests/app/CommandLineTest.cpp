// SPDX-License-Identifier: MIT
// Parsing of the command line and of scripts: what is accepted and what is refused.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptParser.h"

namespace sg {
namespace {

// Feeds argument lists to ParseCommandLine and script text to ParseScript and checks the outcome,
// without running any of the commands. Both parsers return either something to run or an error
// text, so the tests for accepted input assert success before they read the result, and the tables
// of refused input compare the whole message. That makes the wording part of what is tested:
// changing a message in a parser means changing its row here. The tests share no state and can run
// in any order.
TEST(CommandLine, OptionsGoAnywhereAndTheLastOneWins) {
    // Mixes both ways to give a value, after a space and after an equals sign, and puts options
    // before, between and after the command and its file.
    const ParseResult parsed = ParseCommandLine({"--seed", "3", "script", "--data-dir=/a", "run.sgs", "--seed=9", "--data-dir", "/b"});
    ASSERT_TRUE(parsed.command) << parsed.error;
    EXPECT_EQ(parsed.command->kind, CommandKind::Script);
    EXPECT_EQ(parsed.command->file, "run.sgs");
    // The seed is given as 3 and then as 9, in different forms; the later one replaces the
    // earlier.
    EXPECT_EQ(parsed.command->seed, 9u);
    EXPECT_EQ(parsed.command->dataDir, "/b");
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // The numeric rows sit just outside the ranges: 4294967296 is one more than the largest 32-bit
    // unsigned value, and levels 0 and 41 enclose 1 to 40. Several options depend on the command.
    // For example, --script takes a file when playing in a window, but is a plain switch of replay
    // and refuses a value there.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"play"}, "unknown command play"},
        {{"script"}, "command script needs exactly one FILE (or - for standard input)"},
        {{"script", "a", "b"}, "command script needs exactly one FILE (or - for standard input)"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-1"}, "option --seed needs a number from 0 to 4294967295, not -1"},
        {{"--seed", "4294967296"}, "option --seed needs a number from 0 to 4294967295, not 4294967296"},
        {{"save"}, "command save needs show or import FILE"},
        {{"sim", "--level", "41"}, "option --level needs a level number from 1 to 40, not 41"},
        {{"sim", "--level", "0"}, "option --level needs a level number from 1 to 40, not 0"},
        {{"sim"}, "command sim needs --level N or --all"},
        {{"save", "import"}, "command save import needs exactly one FILE (or - for standard input)"},
        {{"script", "a.sgs", "--screenshot", "x.png"}, "option --screenshot is for playing in a window, not for script"},
        {{"--script", "a.sgs"}, "option --script needs --screenshot (use `shroomguard script FILE` to run a script headless)"},
        {{"replay"}, "command replay needs exactly one FILE"},
        {{"replay", "a.sgr", "b.sgr"}, "command replay needs exactly one FILE"},
        {{"replay", "a.sgr", "--report", "--script"}, "command replay takes --report or --script, not both"},
        {{"replay", "a.sgr", "--script=x.sgs"}, "option --script of replay takes no value, not x.sgs"},
        {{"replay", "a.sgr", "--replay", "b.sgr"}, "option --replay is for playing in a window, not for replay"},
        {{"report", "now"}, "unexpected argument now"},
        {{"report", "--report"}, "option --report is for the command replay, not for report"},
        {{"--report"}, "option --report is for the command replay"},
        {{"--replay", "a.sgr", "--screenshot", "x.png"}, "option --replay watches a replay in the window, not with --screenshot"},
        {{"--renderer", "vulkan"}, "option --renderer needs auto, software or accelerated, not vulkan"},
        {{"sim", "--all", "--renderer=software"}, "option --renderer is for playing in a window, not for sim"},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.arguments);
        // A refusal must leave the command empty as well as set the error.
        EXPECT_FALSE(parsed.command) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(ScriptParser, ReadsCommandsAndSkipsCommentsAndBlankLines) {
    std::istringstream script("# setup\n\nstart Campaing  # a level\n  step 10\nad interstitial failed no fill today\ndump\n");
    const ScriptParseResult parsed = ParseScript(script);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].line, 3);
    // The comment at the end of the line is cut off before the words are split, leaving one
    // argument.
    EXPECT_EQ(parsed.commands[0].words, std::vector<std::string>{"Campaing"});
    // Everything after the command name is kept as one string, so a reason of several words
    // survives.
    EXPECT_EQ(parsed.commands[2].rest, "interstitial failed no fill today");
    EXPECT_EQ(parsed.commands[3].name, "dump");
}

TEST(ScriptParser, TakesNumbersUpToTheRunnersRanges) {
    // These values lie on or inside the limits: both ends of the coordinate range, a tiny number
    // that a float can still hold, the longest wait, a negative clock and a wait of zero. The
    // table of malformed lines has their counterparts, such as 1000001 and 35791395.
    std::istringstream script("tap -1000000 1000000\ntap 0.5 1e-30\nwait 35791394\nclock -1e9\nwait 0\n");
    const ScriptParseResult parsed = ParseScript(script);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    EXPECT_EQ(parsed.commands.size(), 5u);
}

TEST(CommandLine, ReplayTakesItsFileAndAsksForAReportOrAScript) {
    const ParseResult report = ParseCommandLine({"--data-dir", "/d", "replay", "last.sgr", "--report"});
    ASSERT_TRUE(report.command) << report.error;
    EXPECT_EQ(report.command->kind, CommandKind::Replay);
    EXPECT_EQ(report.command->file, "last.sgr");
    EXPECT_TRUE(report.command->report);
    // The two outputs of replay are separate flags, and asking for one leaves the other off.
    EXPECT_FALSE(report.command->printScript);
    const ParseResult script = ParseCommandLine({"replay", "last.sgr", "--script"});
    ASSERT_TRUE(script.command) << script.error;
    EXPECT_TRUE(script.command->printScript);
    // The switch of replay sets printScript and leaves the script field empty, although both are
    // spelled --script on the command line.
    EXPECT_FALSE(script.command->script);
    const ParseResult watch = ParseCommandLine({"--replay=last.sgr"});
    ASSERT_TRUE(watch.command) << watch.error;
    // As an option instead of a command, a replay is watched in the window: the kind is Play and
    // the file goes into replay, not into file.
    EXPECT_EQ(watch.command->kind, CommandKind::Play);
    EXPECT_EQ(watch.command->replay, "last.sgr");
    EXPECT_EQ(ParseCommandLine({"report"}).command->kind, CommandKind::Report);
}

TEST(CommandLine, TheRendererIsChosenByName) {
    // Without the option the choice stays empty, which differs from an explicit auto. An empty
    // argument list is itself a valid command.
    EXPECT_FALSE(ParseCommandLine({}).command->renderer);
    EXPECT_EQ(ParseCommandLine({"--renderer", "auto"}).command->renderer, RendererChoice::Automatic);
    EXPECT_EQ(ParseCommandLine({"--renderer=software"}).command->renderer, RendererChoice::Software);
    EXPECT_EQ(ParseCommandLine({"--renderer", "accelerated", "--verbose"}).command->renderer, RendererChoice::Accelerated);
}

TEST(CommandLine, VersionTakesNothingMore) {
    EXPECT_EQ(ParseCommandLine({"--version", "extra"}).error, "option --version takes no command or file, not extra");
    // The message names the first command or file word even when it comes before --version, here
    // save and not show.
    EXPECT_EQ(ParseCommandLine({"save", "show", "--version"}).error, "option --version takes no command or file, not save");
    ASSERT_TRUE(ParseCommandLine({"--version"}).command);
    // Another option may accompany --version; only commands and files are refused.
    EXPECT_EQ(ParseCommandLine({"--version", "--verbose"}).command->kind, CommandKind::Version);
}

TEST(ScriptParser, NamesTheFirstMalformedLine) {
    // Each row is one bad line and the message expected for it, without the line prefix. The last
    // row checks how input is quoted: the escape character is written out as \x1b, and the text is
    // cut after 200 input characters. The start of the name, with the escape counted as one, uses
    // 8 of them, so 192 of the 300 x remain before the dots.
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"jump 3", "unknown command jump"},
        {"step", "step takes 1 argument"},
        {"step -1", "step needs a whole number of steps"},
        {"step 1.5", "step needs a whole number of steps"},
        {"wait -2", "wait needs seconds that are not negative"},
        {"wait soon", "wait needs a number of seconds"},
        {"clock nan", "clock needs a number of seconds"},
        {"tapcell 0 3", "tapcell needs a row from 1 to 5"},
        {"tapcell 2 9", "tapcell needs a column from 0 to 8"},
        {"hovercell 6 0", "hovercell needs a row from 1 to 5"},
        {"hover 1 nowhere", "hover needs two numbers X Y from -1000000 to 1000000"},
        {"focus away", "focus needs lost or gained"},
        {"focus", "focus takes 1 argument"},
        {"key Q", "unknown key Q (keys: back, 1 to 8, P, M, Enter, F11, Up, Down, Left, Right, Space, R, escape, F)"},
        {"key up", "unknown key up (keys: back, 1 to 8, P, M, Enter, F11, Up, Down, Left, Right, Space, R, escape, F)"},
        {"pad x", "unknown pad button x (buttons: start, up, down, left, right, a, y, lb, rb, b)"},
        {"pad", "pad takes 1 argument"},
        {"set lives 3", "set knows countMushroom and activeLevel, not lives"},
        {"set countMushroom 99999999999", "set value out of the 32-bit range"},
        {"start Endless", "start needs Battle or Campaing"},
        {"ad rewarded watched", "unknown ad event rewarded watched"},
        {"ad video finish video maybe", "ad video needs ready PLACEMENT or finish PLACEMENT finished|skipped|failed"},
        {"dump now", "dump takes 0 arguments"},
        // What the runner could not convert is refused before anything runs.
        {"tap 1e39 0", "tap needs two numbers X Y from -1000000 to 1000000"},
        {"tap 0 1e-50", "tap needs two numbers X Y from -1000000 to 1000000"},
        {"tap 0x10 5", "tap needs two numbers X Y from -1000000 to 1000000"},
        {"tap 1000001 5", "tap needs two numbers X Y from -1000000 to 1000000"},
        {"wait 1e-320", "wait needs a number of seconds"},
        {"clock 1e-320", "clock needs a number of seconds"},
        {"wait 35791395", "wait seconds out of range (at most 35791394)"},
        {"wait 1e300", "wait seconds out of range (at most 35791394)"},
        {"clock -1e10", "clock seconds out of range"},
        {std::string("jump\x1b[2J") + std::string(300, 'x'), "unknown command jump\\x1b[2J" + std::string(192, 'x') + "..."},
    };
    for (const auto& c : cases) {
        std::istringstream script("step 1\n" + c.line + "\ndump\n");
        const ScriptParseResult parsed = ParseScript(script);
        ASSERT_TRUE(parsed.error) << c.line;
        EXPECT_EQ(*parsed.error, "line 2: " + c.error);
        EXPECT_TRUE(parsed.commands.empty()) << "nothing runs when a line is malformed";
    }
}

}  // namespace
}  // namespace sg
