// SPDX-License-Identifier: MIT
// Every battle of the monkey's walks and of the bot's runs, recorded and replayed,
// ends as it was played; the monkey's battles among them are paused, have defenders
// removed and ads watched for rewards.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessGame.h"
#include "app/Sim.h"
#include "reliability/Monkey.h"
#include "replay/ReplayCheck.h"
#include "replay/ReplayRecorder.h"

namespace sg::replay {
namespace {

struct Recorded {
    std::vector<ReplayFile> battles;
    ReplayRecorder recorder{{.onBattleEnd = [this](const ReplayFile& replay) { battles.push_back(replay); }}};
};

void ExpectReplaysMatch(const std::vector<ReplayFile>& battles) {
    for (const std::string& problem : ReplayBattles(battles)) ADD_FAILURE() << problem;
}

class MonkeyReplays : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyReplays, EveryBattleEndsAsPlayed) {
    Recorded recorded;
    reliability::MonkeyOptions options;
    options.seed = GetParam();
    options.steps = 40000;
    options.console = false;
    options.watcher = &recorded.recorder;
    const reliability::MonkeyReport report = reliability::RunMonkey(options);
    EXPECT_TRUE(report.Passed());
    std::printf("monkey seed %u: %zu battles, %lld restarts\n", options.seed, recorded.battles.size(),
                static_cast<long long>(report.restarts));
    EXPECT_FALSE(recorded.battles.empty());
    const BattleTally tally = TallyBattles(recorded.battles);
    std::printf("in them: %d pause keys, %d remove keys, %d rewards, %d focus changes\n", tally.pauseKeys,
                tally.removeKeys, tally.rewards, tally.focusChanges);
    EXPECT_GT(tally.pauseKeys, 0);  // the battles checked were paused, had defenders removed and ads watched
    EXPECT_GT(tally.removeKeys, 0);
    EXPECT_GT(tally.rewards, 0);
    ExpectReplaysMatch(recorded.battles);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyReplays, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

// Two levels of the campaign a test, each played by the bot with four seeds.
class BotReplays : public testing::TestWithParam<int> {};

TEST_P(BotReplays, EveryBattleEndsAsPlayed) {
    constexpr int kLevelsEach = 2;
    constexpr std::uint32_t kSeeds = 4;
    Recorded recorded;
    int won = 0;
    for (int level = GetParam(); level < GetParam() + kLevelsEach; ++level) {
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const SimRunResult run = PlaySimRun(level, seed, &recorded.recorder);
            ASSERT_TRUE(run.error.empty()) << run.error;
            won += run.won;
        }
    }
    EXPECT_EQ(recorded.battles.size(), static_cast<std::size_t>(kLevelsEach * kSeeds));
    std::printf("levels %d to %d: %d of %zu battles won\n", GetParam(), GetParam() + kLevelsEach - 1, won,
                recorded.battles.size());
    ExpectReplaysMatch(recorded.battles);
}

INSTANTIATE_TEST_SUITE_P(Levels, BotReplays, testing::Range(1, 41, 2));

// The bot's battles with what a player does to a battle besides playing it: the window
// loses the focus and gets it back (the battle pauses; RESUME), Escape pauses it, and
// F runs it at double speed to its end.
void UseTheComforts(HeadlessGame& game, long step) {
    switch (step) {
        case 300: game.EventFrame([&] { game.GetWorld().QueueFocus(false); }); break;
        case 420: game.EventFrame([&] { game.GetWorld().QueueFocus(true); }); break;
        case 430:
        case 650: game.Click("btResume"); break;
        case 600: game.PressKey(Key::Escape); break;
        case 800: game.PressKey(Key::DoubleSpeed); break;
        default: break;
    }
}

TEST(ComfortReplays, EveryBattleEndsAsPlayed) {
    Recorded recorded;
    for (int level = 1; level <= 4; ++level)
        for (std::uint32_t seed = 1; seed <= 2; ++seed)
            ASSERT_TRUE(PlaySimRun(level, seed, &recorded.recorder, UseTheComforts).error.empty());
    ASSERT_EQ(recorded.battles.size(), 8u);
    const BattleTally tally = TallyBattles(recorded.battles);
    EXPECT_EQ(tally.focusChanges, 16);
    EXPECT_EQ(tally.pauseKeys, 8);
    EXPECT_EQ(tally.speedKeys, 8);
    ExpectReplaysMatch(recorded.battles);
}

}  // namespace
}  // namespace sg::replay
