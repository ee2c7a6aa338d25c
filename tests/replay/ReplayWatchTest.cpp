// SPDX-License-Identifier: MIT
// Watching a replay: the pace of its frames (the lead-in at once, then as the real
// time owes them at 1x, 2x or 4x, none while paused), and WATCH over a result box
// that nothing covers.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/ReplayPace.h"
#include "app/ScreenOverlay.h"
#include "app/Sim.h"
#include "app/WatchButton.h"
#include "battle/CanvasUI.h"
#include "menus/GiftPanelCode.h"
#include "platform/PointerRouter.h"
#include "platform/UI.h"
#include "replay/ReplayRecorder.h"

namespace sg {
namespace {

using replay::ReplayPlayer;

// The bot's battles are recorded in frames of one fixed step (60 ticks).
constexpr std::int64_t kFrame = Time::kStepTicks;

std::unique_ptr<ReplayPlayer> BotBattle() {
    static const replay::ReplayFile battle = [] {
        replay::ReplayRecorder recorder;
        EXPECT_TRUE(PlaySimRun(1, 4, &recorder).error.empty());
        return *recorder.GetLastBattle();
    }();
    return ReplayPlayer::Open(battle).Value();
}

TEST(ReplayPace, RunsTheLeadInAtOnceThenTheFramesTheRealTimeOwes) {
    const auto player = BotBattle();
    ReplayPace pace(*player);
    pace.Advance(0);
    EXPECT_TRUE(player->IsInBattle());
    const std::uint64_t start = player->GetFramesRun();
    EXPECT_EQ(pace.GetShownTicks(), 0);

    pace.Advance(kFrame - 1);  // not yet a whole frame
    EXPECT_EQ(player->GetFramesRun(), start);
    pace.Advance(1);
    const std::uint64_t afterOne = player->GetFramesRun();
    EXPECT_GE(afterOne, start + 1);  // the frame, with the taps of no length after it
    EXPECT_EQ(pace.GetShownTicks(), kFrame);

    pace.SetSpeed(4);
    pace.Advance(kFrame);
    EXPECT_EQ(pace.GetShownTicks(), 5 * kFrame);
    pace.SetSpeed(3);  // no such speed
    EXPECT_EQ(pace.GetSpeed(), 4);

    pace.TogglePause();
    const std::uint64_t paused = player->GetFramesRun();
    pace.Advance(100 * kFrame);
    EXPECT_EQ(player->GetFramesRun(), paused);
    pace.TogglePause();
    pace.Advance(1000 * kTicksPerSecond);  // a long stall is not caught up at once
    EXPECT_LE(pace.GetShownTicks(), 5 * kFrame + 4 * kTicksPerSecond / 4);
}

TEST(ReplayPace, StaysAtTheEndAndSaysHowTheBattleEnded) {
    const auto player = BotBattle();
    ReplayPace pace(*player);
    pace.SetSpeed(4);
    for (int i = 0; i < 100000 && !player->IsAtEnd(); ++i) pace.Advance(kTicksPerSecond / 60);
    ASSERT_TRUE(player->IsAtEnd());
    EXPECT_TRUE(player->MatchesRecording());
    EXPECT_EQ(pace.GetShownTicks(), pace.GetBattleTicks());
    EXPECT_NE(pace.Describe().find("Level 1"), std::string::npos) << pace.Describe();
    EXPECT_NE(pace.Describe().find(replay::NameOf(player->GetReplay().battle.end)), std::string::npos) << pace.Describe();
}

TEST(WatchButton, ShowsOverAnUncoveredResultBoxWhileAReplayIsAtHand) {
    const auto player = BotBattle();
    player->RunToEnd();
    GameSession& session = player->GetGame().GetSession();
    ScreenOverlay overlay;
    int watched = 0;
    WatchButton watch(overlay, [&] { ++watched; });
    const Vector2 centre{960.0f, 110.0f};

    watch.Update(session, false);
    EXPECT_FALSE(watch.IsShown());
    watch.Update(session, true);  // the battle's WIN or LOST box is up
    EXPECT_TRUE(watch.IsShown());
    overlay.Dispatch();  // its button starts
    EXPECT_NE(overlay.GetWorld().GetPointerRouter().HitTest(centre), nullptr);
    overlay.GetWorld().QueuePointer({PointerPhase::Down, centre});
    overlay.GetWorld().QueuePointer({PointerPhase::Up, centre});
    overlay.Dispatch();
    EXPECT_EQ(watched, 1);

    // An ad over the box (the interstitial after a battle) covers the button's place too.
    World& world = session.GetWorld();
    SceneObject& ad = world.CreateObject("coveringAd");
    ad.Add<Canvas>().order = 50;
    SceneObject& screen = world.CreateObject("coveringAdScreen", &ad);
    screen.GetTransform().SetPosition({640.0f, 360.0f, 0.0f});
    screen.Add<UIRect>().size = {1280.0f, 720.0f};
    screen.Add<Panel>().blocksPointer = true;
    watch.Update(session, true);
    EXPECT_FALSE(watch.IsShown());
    ad.SetActive(false);
    watch.Update(session, true);
    EXPECT_TRUE(watch.IsShown());

    session.GetCanvasUI().pnlMessage->GetObject().SetActive(false);
    watch.Update(session, true);
    EXPECT_FALSE(watch.IsShown());
    EXPECT_EQ(overlay.GetWorld().GetPointerRouter().HitTest(centre), nullptr);  // presses there go to the game
}

}  // namespace
}  // namespace sg
