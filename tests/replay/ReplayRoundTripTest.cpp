// SPDX-License-Identifier: MIT
// Battles recorded and replayed: the bot's.
#include <gtest/gtest.h>

#include <vector>

#include "app/Sim.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"

namespace sg::replay {
namespace {

// Plays one bot battle with a recorder attached, passes the captured replay through the encoder
// and decoder, and runs the decoded copy to its end. The end is compared both with the recording
// and with what the live run reported, so data lost in the file and a simulation that drifts both
// fail here.
TEST(ReplayRoundTrip, BotBattle) {
    std::vector<ReplayFile> battles;
    ReplayRecorder recorder({.onBattleEnd = [&](const ReplayFile& replay) { battles.push_back(replay); }});
    const SimRunResult run = PlaySimRun(3, 5, &recorder);
    ASSERT_TRUE(run.error.empty()) << run.error;
    ASSERT_EQ(battles.size(), 1u);
    const std::vector<std::uint8_t> bytes = EncodeReplay(battles[0]);
    Expected<ReplayFile> decoded = DecodeReplay(bytes);
    ASSERT_TRUE(decoded) << decoded.Error();
    auto player = ReplayPlayer::Open(std::move(decoded).Value());
    ASSERT_TRUE(player) << player.Error();
    player.Value()->RunToEnd();
    const auto& divergence = player.Value()->GetDivergence();
    // The message is evaluated only when the expectation fails, so divergence is dereferenced only
    // when there is one.
    EXPECT_FALSE(divergence) << "frame " << divergence->frame << ": " << divergence->what;
    EXPECT_TRUE(player.Value()->MatchesRecording());
    EXPECT_EQ(player.Value()->GetOutcome().end, run.won ? BattleEnd::Won : BattleEnd::Lost);
    EXPECT_EQ(player.Value()->GetOutcome().mushrooms, run.mushroomsLeft);
    std::printf("bytes %zu frames %llu\n", bytes.size(), (unsigned long long)player.Value()->GetFrameCount());
}

}  // namespace
}  // namespace sg::replay
