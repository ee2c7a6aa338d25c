// SPDX-License-Identifier: MIT
// A replay as a script: run in a folder holding the recorded saves, with the recorded
// seed, the script ends in the state the replay ends in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "app/ReplayScript.h"
#include "app/SaveTools.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/Sim.h"
#include "platform/headless/ScratchFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace sg::replay {
namespace {

// The last dump's state, without what it collects since the one before.
nlohmann::json StateOf(nlohmann::json dump) {
    // These lists depend on when the previous dump was taken, and the two sides need not dump
    // equally often. The dump is taken by value, so the caller's copy keeps them.
    for (const char* collected : {"sounds", "log", "urls", "shares", "adCalls"}) dump.erase(collected);
    return dump;
}

// Finds the first line that starts with the directive and returns the rest of it: "\n#! seed 9\n"
// gives "9". The marker begins with a line end, so a directive on the script's very first line is
// not found. A missing one gives an empty string.
std::string Directive(const std::string& script, const std::string& name) {
    const std::string marker = "\n#! " + name + " ";
    const auto at = script.find(marker);
    if (at == std::string::npos) return {};
    const auto from = at + marker.size();
    return script.substr(from, script.find('\n', from) - from);
}

TEST(ReplayScript, EndsInTheStateTheReplayEndsIn) {
    ReplayRecorder recorder;
    const SimRunResult run = PlaySimRun(4, 9, &recorder);
    ASSERT_TRUE(run.error.empty()) << run.error;
    const ReplayFile& replay = *recorder.GetLastBattle();

    std::ostringstream script;
    std::string error;
    ASSERT_TRUE(WriteReplayScript(replay, script, error)) << error;
    EXPECT_EQ(Directive(script.str(), "seed"), "9");
    EXPECT_NE(script.str().find("\ntap "), std::string::npos);
    EXPECT_NE(script.str().find("\nframes 60x"), std::string::npos);

    // The replay's own end.
    auto player = ReplayPlayer::Open(replay).Value();
    player->RunToEnd();
    ASSERT_TRUE(player->MatchesRecording());
    HeadlessGame& replayed = player->GetGame();
    HeadlessHarness& harness = replayed.GetHarness();
    DumpSources sources{replayed.GetSession(), harness.GetClock(), harness.GetAudio(), harness.GetApplication(), {},
                        NameOf(replay.ads)};
    // Written to text and parsed back, so that both sides of the comparison have been through the
    // same JSON form.
    const nlohmann::json expected = StateOf(nlohmann::json::parse(DumpState(sources).dump()));

    // The script's, in a folder of the recorded saves.
    const ScratchFolder folder("sg-replay-script");
    // The temporary stream closes at the end of this statement, so the save is wholly written
    // before the import reads it.
    std::ofstream(folder.File("saves.json")) << Directive(script.str(), "save");
    std::ostringstream importOut, importErr;
    ASSERT_EQ(RunSaveImport(folder.Path(), folder.File("saves.json"), importOut, importErr), 0) << importErr.str();
    std::istringstream lines(script.str());
    const ScriptParseResult parsed = ParseScript(lines);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    PosixFileSystem files;
    std::ostringstream out, err;
    ScriptRunner runner({.dataFolder = folder.Path(), .seed = 9, .files = &files, .afterFrame = {}}, out, err);
    ASSERT_EQ(runner.Run(parsed.commands), 0) << err.str();
    const std::string dumps = out.str();
    // The search starts before the final line end. With a single dump it finds nothing, and npos +
    // 1 wraps to 0, which takes the whole text.
    const std::string last = dumps.substr(dumps.rfind('\n', dumps.size() - 2) + 1);
    const nlohmann::json actual = StateOf(nlohmann::json::parse(last));
    EXPECT_EQ(actual, expected);
    // Checked against the live run too, since the replay and the script could agree on a wrong
    // end.
    EXPECT_EQ(actual["isWin"], run.won);
    EXPECT_EQ(actual["countMushroom"], run.mushroomsLeft);
}

}  // namespace
}  // namespace sg::replay
