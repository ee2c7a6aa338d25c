// SPDX-License-Identifier: MIT
// A battle played in the window replays headless to the same end. The file was recorded
// by the release build on a virtual display with synthetic clicks and keys: level 1 from
// a new data folder, two workers, a rewarded video for mushrooms, a warrior, paused by
// Escape and resumed by P, the REMOVE tool chosen by R, double speed by F, mushrooms
// collected, paused and resumed by the buttons, lost at double speed; the interstitial
// after it closed. When a change to the game's rules makes this fail, record it again the same way
// (its outcome is in the test's message) and say so in the commit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayStream.h"

namespace sg::replay {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ReplayWindowSession, ALevelPlayedInTheWindowEndsTheSameHeadless) {
    const std::vector<std::uint8_t> bytes = ReadBytes(std::string(SG_TEST_DATA_DIR) + "/replay/window-session-level01-lost.sgr");
    Expected<ReplayFile> replay = DecodeReplay(bytes);
    ASSERT_TRUE(replay) << replay.Error();
    EXPECT_EQ(replay.Value().ads, AdServicesKind::Simulated);
    // The file carries the version that recorded it; what is checked here is the battle.
    replay.Value().gameVersion = ThisGameVersion();

    auto player = ReplayPlayer::Open(std::move(replay).Value());
    ASSERT_TRUE(player) << player.Error();
    std::vector<Key> keys;
    int ads = 0;
    for (const Item& item : player.Value()->GetItems()) {
        const auto* input = std::get_if<InputItem>(&item);
        if (const Key* key = input ? std::get_if<Key>(&input->input) : nullptr) keys.push_back(*key);
        ads += std::holds_alternative<AdItem>(item);
    }
    EXPECT_EQ(keys, (std::vector<Key>{Key::Escape, Key::Pause, Key::Remove, Key::DoubleSpeed}));
    EXPECT_GT(ads, 0);
    player.Value()->RunToEnd();
    const auto& divergence = player.Value()->GetDivergence();
    EXPECT_FALSE(divergence) << "frame " << divergence->frame << ": " << divergence->what;
    const ReplayOutcome outcome = player.Value()->GetOutcome();
    EXPECT_TRUE(player.Value()->MatchesRecording())
        << NameOf(outcome.end) << ", " << outcome.stars << " stars, " << outcome.mushrooms << " mushrooms, " << outcome.steps
        << " steps";
    EXPECT_EQ(outcome.end, BattleEnd::Lost);
    EXPECT_EQ(outcome.mushrooms, 70);
    EXPECT_EQ(outcome.steps, 4702);
}

}  // namespace
}  // namespace sg::replay
