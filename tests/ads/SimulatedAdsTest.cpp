// SPDX-License-Identifier: MIT
// The services of play on the virtual clock: delayed loads, the overlays, their
// countdowns and what closing or skipping them reports.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsScript.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "platform/PointerRouter.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/ads/SimulatedAds.h"

namespace sg::test {
namespace {

// Drives the simulated ad service through the script adapter and the overlay on the screen, as a
// player would, and checks what appears and when a reward is counted. The fixture installs the
// service in a world before it makes the adapter, then runs one event frame before the test
// begins. A test lets time pass with Wait, asks the adapter for an ad, looks up overlay objects by
// name and clicks them. Rewards are read from a counter handed to the adapter, and each test
// builds its own fixture, so no clock or pending load carries over.
class PlayAdsFixture {
public:
    TestWorld world;
    // Built from the world, so it has to stay declared after it: members are constructed in
    // declaration order.
    SimulatedAds ads{*world};
    AdsScript* adapter = nullptr;
    int rewards = 0;

    explicit PlayAdsFixture(std::string gameId = "1234567") {
        world->SetAds(&ads);
        adapter = &MakeAdapter(*world, std::move(gameId), rewards);
        world->RunEventFrame();
    }

    // Frames of 1/60 s on the wall clock.
    void Wait(double seconds) {
        // The division drops a partial frame, so a wait may end just short of its seconds. The
        // countdown checks therefore keep 0.1 s clear of a limit.
        const auto frames = TicksFromSeconds(seconds) / (kTicksPerSecond / 60);
        for (std::int64_t i = 0; i < frames; ++i) world.Frame(kTicksPerSecond / 60);
    }
    // A missing object and a hidden one both read as not shown; a false result does not tell them
    // apart.
    [[nodiscard]] bool Shown(const char* name) {
        const SceneObject* object = world.world().FindObject(name);
        return object && object->IsActiveInTree();
    }
    void Click(const char* name) {
        const SceneObject* object = world->FindObject(name);
        // A failure here leaves Click only, and the calling test goes on.
        ASSERT_TRUE(object && object->IsActiveInTree()) << name;
        const Vector3 at = object->GetTransform().GetPosition();
        // Press and release are queued in the same event frame at the object's own position, which
        // makes one whole click.
        world->RunEventFrame([&] {
            world->QueuePointer({PointerPhase::Down, {at.x, at.y}});
            world->QueuePointer({PointerPhase::Up, {at.x, at.y}});
        });
    }
    [[nodiscard]] std::string Status() { return world.world().FindObject("adStatus")->Get<Text>()->text; }
};

TEST(SimulatedAds, AdsLoadAfterAShortWaitAndTheBannerShowsItself) {
    PlayAdsFixture f;
    f.Wait(1.0);
    EXPECT_FALSE(f.adapter->IsLoaded());
    EXPECT_FALSE(f.Shown("adBanner"));
    f.Wait(0.6);
    EXPECT_TRUE(f.adapter->IsLoaded());
    EXPECT_TRUE(f.adapter->IsLoadedVideo());
    EXPECT_TRUE(f.Shown("adBanner"));
}

TEST(SimulatedAds, AnInterstitialCoversTheScreenAndClosesOnlyAfterThreeSeconds) {
    PlayAdsFixture f;
    f.Wait(2.0);
    f.adapter->ShowInterstial();
    EXPECT_TRUE(f.Shown("adScreen"));
    EXPECT_FALSE(f.Shown("adSkip"));
    // The hit goes to the overlay itself, so a touch beside its buttons does not reach the game
    // underneath.
    EXPECT_EQ(f.world->GetPointerRouter().HitTest({100.0f, 100.0f}), f.world->FindObject("adScreen"));
    f.Wait(2.9);
    EXPECT_FALSE(f.Shown("adClose"));
    f.Wait(0.2);
    ASSERT_TRUE(f.Shown("adClose"));
    f.Click("adClose");
    EXPECT_FALSE(f.Shown("adScreen"));
    EXPECT_FALSE(f.adapter->IsLoaded());  // a new one is on its way
    f.Wait(1.6);
    EXPECT_TRUE(f.adapter->IsLoaded());
}

TEST(SimulatedAds, ARewardedVideoPaysWhenClosedAfterFiveSeconds) {
    PlayAdsFixture f;
    f.Wait(2.0);
    f.adapter->ShowVideo();
    EXPECT_TRUE(f.Shown("adSkip"));
    f.Wait(4.9);
    // After 4.9 s only 0.1 s is left, and the text rounds it up to a whole second.
    EXPECT_EQ(f.Status(), "Reward in 1 s");
    f.Wait(0.2);
    EXPECT_FALSE(f.Shown("adSkip"));
    EXPECT_EQ(f.Status(), "Reward earned: close to collect it");
    f.Wait(10.0);
    EXPECT_EQ(f.rewards, 0);  // earned, but the video still covers the game
    f.Click("adClose");
    EXPECT_FALSE(f.Shown("adScreen"));
    EXPECT_EQ(f.rewards, 1);
    f.Wait(10.0);
    // The further wait shows that one close pays once.
    EXPECT_EQ(f.rewards, 1);
    EXPECT_TRUE(f.adapter->IsLoadedVideo());  // requested again after the close
}

TEST(SimulatedAds, SkippingARewardedVideoPaysNothing) {
    PlayAdsFixture f;
    f.Wait(2.0);
    f.adapter->ShowVideo();
    f.Wait(3.0);
    f.Click("adSkip");
    EXPECT_FALSE(f.Shown("adScreen"));
    f.Wait(10.0);
    EXPECT_EQ(f.rewards, 0);
}

TEST(SimulatedAds, TheVideoNetworkStandsInForAMissingRewardedVideo) {
    PlayAdsFixture f;
    f.Wait(2.0);
    f.adapter->ShowVideo();  // the loaded one
    // Skipping at once leaves no time for the next load, which takes more than a second, and adds
    // no reward to the count below.
    f.Click("adSkip");
    f.adapter->ShowVideo();  // none loaded yet: the "rewardedVideo" placement plays
    ASSERT_TRUE(f.Shown("adScreen"));
    f.Wait(5.1);
    EXPECT_EQ(f.rewards, 0);  // a placement reports its result when it is closed
    f.Click("adClose");
    EXPECT_EQ(f.rewards, 1);
}

TEST(SimulatedAds, APlacementThatIsNotReadyReportsAFailedShow) {
    PlayAdsFixture f;
    f.adapter->ShowInterstial();  // nothing loaded: "video", not ready yet
    f.Wait(0.1);
    EXPECT_FALSE(f.Shown("adScreen"));
    const auto entries = f.world->GetLog().Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().level, LogLevel::Warning);
    EXPECT_EQ(entries.back().text, "The ad did not finish due to an error.");
}

TEST(SimulatedAds, TheOverlayCountsDownWhileTheGameTimeStands) {
    PlayAdsFixture f;
    f.Wait(2.0);
    // Stopped only after the ads have loaded, so the test covers the countdown alone.
    f.world->GetTime().SetScale(0.0f);  // a won battle
    f.adapter->ShowVideo();
    f.Wait(5.1);
    f.Click("adClose");
    EXPECT_EQ(f.rewards, 1);
}

}  // namespace
}  // namespace sg::test
