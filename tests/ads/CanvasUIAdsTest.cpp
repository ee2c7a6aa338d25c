// SPDX-License-Identifier: MIT
// The controller's side of advertising: the pacing counters, the loading panel, the
// video button and what a reward pays.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "common/TestWorld.h"
#include "platform/UI.h"
#include "platform/ads/ScriptedAds.h"

namespace sg::test {
namespace {

// A controller with only what advertising needs: the adapter, the loading panel, the
// video button and the mushroom label.
class PacingFixture {
public:
    // Declared before the world, and so destroyed after it, because the world keeps a pointer to
    // these services.
    ScriptedAds ads;
    TestWorld world;
    CanvasUI* ui = nullptr;
    // Stays null when the fixture is built without an adapter.
    AdsScript* adapter = nullptr;

    // `first`: the launch counter found in the pacing record, if any.
    explicit PacingFixture(std::optional<int> first = std::nullopt, bool withAdapter = true) {
        // Many fixtures are built in one process, some of them in a loop. Clearing the
        // controller's process-wide state keeps one case from affecting the next.
        CanvasUI::ResetProcessState();
        world->SetAds(&ads);
        ui = &world->CreateObject("CanvasUI").Add<CanvasUI>();
        // Must be in place before the event frame below, in which the controller starts and counts
        // the launch: a record of 1 becomes 2 there.
        if (first) ui->adsData.dicAds.Set("first", *first);
        SceneObject& canvas = world->CreateObject("Canvas");
        canvas.Add<Canvas>();
        SceneObject& loading = world->CreateObject("pnlLoading", &canvas);
        // Starts hidden, so a visible panel can only be the controller's doing.
        loading.SetActive(false);
        ui->pnlLoading = loading;
        SceneObject& video = world->CreateObject("btVideo", &canvas);
        video.Add<UIRect>();
        ui->btVideo = video.Add<Button>();
        ui->lblMushroomCount = world->CreateObject("lblMushroomCount", &canvas).Add<Text>();
        if (withAdapter) {
            adapter = &world->CreateObject("AdsScript").Add<AdsScript>("1234567");
            ui->adsScript = *adapter;
        }
        // Starts the controller and the adapter, so every reference has to be set by now. The
        // calls made at start-up are then dropped, and the tests see just their own.
        world->RunEventFrame();
        ads.TakeCalls();
    }

    void Ad(const std::string& text) {
        std::string error;
        world->RunEventFrame([&] { ASSERT_TRUE(ads.Apply(text, error)) << error; });
    }
    // Gives -1 for a key with no record, which keeps it apart from a counter that was reset to 0.
    [[nodiscard]] int Stored(const std::string& key) const {
        const int* value = ui->adsData.dicAds.Find(key);
        return value ? *value : -1;
    }
    // Empties the whole list, not just the matching calls. A second question about the same batch
    // would get 0.
    [[nodiscard]] int Count(const std::string& call) {
        int n = 0;
        for (const std::string& made : ads.TakeCalls()) n += made == call ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool IsLoadingShown() const { return ui->pnlLoading->IsActive(); }
};

// With a limit of 3 the counter goes 1, 2, and the third call reaches the limit, stores 0 and
// asks. With a limit of 1 each call reaches it at once, so the stored value stays 0.
TEST(CanvasUIAds, ShowIntersitialCountsToItsLimitAndAsksAtTheLimit) {
    struct Case {
        int maxCount;
        std::vector<int> stored;  // after each call
        std::vector<bool> asks;
    };
    const Case cases[] = {
        {3, {1, 2, 0, 1, 2, 0}, {false, false, true, false, false, true}},
        {1, {0, 0, 0}, {true, true, true}},
    };
    for (const Case& c : cases) {
        PacingFixture f;
        for (std::size_t i = 0; i < c.stored.size(); ++i) {
            f.world.clock().Advance(TicksFromSeconds(200.0));  // clear of the adapter's gate
            // Loaded anew for each call, since a show uses the ad up. Otherwise the sixth call
            // would go to the video placement and not count as "interstitial.show".
            f.Ad("interstitial loaded");
            f.ui->ShowIntersitial("shop", c.maxCount);
            EXPECT_EQ(f.Stored("shop"), c.stored[i]) << c.maxCount << " call " << i + 1;
            EXPECT_EQ(f.Count("interstitial.show"), c.asks[i] ? 1 : 0) << c.maxCount << " call " << i + 1;
        }
    }
}

// The counters are kept by key, but all keys share the adapter's one gate: the show for "win"
// holds back "lost" 60 s later. The controller resets the counter when it asks, whether or not an
// ad appears, so the occasion is spent.
TEST(CanvasUIAds, AnInterstitialHeldBackByTheGateStillResetsTheCounter) {
    PacingFixture f;
    f.Ad("interstitial loaded");
    f.ui->ShowIntersitial("win", 1);
    EXPECT_EQ(f.Count("interstitial.show"), 1);
    // Closing and loading again gives the adapter a fresh ad, which leaves the gate as the only
    // reason for the missing show.
    f.Ad("interstitial closed");
    f.Ad("interstitial loaded");
    f.world.clock().Advance(TicksFromSeconds(60.0));
    f.ui->ShowIntersitial("lost", 1);
    EXPECT_EQ(f.Count("interstitial.show"), 0);
    EXPECT_EQ(f.Stored("win"), 0);
    EXPECT_EQ(f.Stored("lost"), 0);
}

TEST(CanvasUIAds, WithoutAnAdapterTheCountersStillCount) {
    PacingFixture f(std::nullopt, false);
    f.ui->ShowIntersitial("shop", 3);
    f.ui->ShowIntersitial("shop", 3);
    EXPECT_EQ(f.Stored("shop"), 2);
    EXPECT_TRUE(f.ads.TakeCalls().empty());
    EXPECT_FALSE(f.IsLoadingShown());
}

// Returns the raised count and stores it, with no reset and no request for an ad.
TEST(CanvasUIAds, GetIntersitialCountByKeyCountsWithoutLimit) {
    PacingFixture f;
    EXPECT_EQ(f.ui->GetIntersitialCountByKey("other"), 1);
    EXPECT_EQ(f.ui->GetIntersitialCountByKey("other"), 2);
    EXPECT_EQ(f.ui->GetIntersitialCountByKey("other"), 3);
    EXPECT_EQ(f.ui->GetIntersitialCountByKey("other"), 4);
    EXPECT_EQ(f.Stored("other"), 4);
}

// The number after counting decides: a record of 1 becomes 2 and shows the panel, while 2 becomes
// 3 and does not. A missing record counts like 0.
TEST(CanvasUIAds, TheLoadingPanelShowsOnlyAtTheStartUpThatCountsTwo) {
    struct Case {
        std::optional<int> found;
        int counted;
        bool shown;
    };
    const Case cases[] = {{std::nullopt, 1, false}, {0, 1, false}, {1, 2, true}, {2, 3, false}, {7, 8, false}};
    for (const Case& c : cases) {
        PacingFixture f(c.found);
        EXPECT_EQ(f.Stored("first"), c.counted);
        EXPECT_EQ(f.IsLoadingShown(), c.shown) << c.counted;
    }
}

// The load event alone leaves the panel open; the next fixed step notices it, closes the panel and
// asks for the interstitial. It also sets "first" to 0, from which two more launches count 1 and
// then 2, the value that shows the panel again.
TEST(CanvasUIAds, TheLoadingPanelClosesAtTheFirstStepOnceTheInterstitialIsLoaded) {
    PacingFixture f(1);
    ASSERT_TRUE(f.IsLoadingShown());
    f.Ad("interstitial loaded");
    EXPECT_TRUE(f.IsLoadingShown());  // only a fixed step closes it
    f.world.Steps(1);
    EXPECT_FALSE(f.IsLoadingShown());
    EXPECT_EQ(f.Stored("first"), 0);
    EXPECT_EQ(f.Count("interstitial.show"), 1);
}

TEST(CanvasUIAds, WithoutAnInterstitialTheLoadingPanelClosesAfterTenSecondsOfSteps) {
    PacingFixture f(1);
    // At 0.02 s a step this is 9.98 s, and the next step completes the 10 s.
    f.world.Steps(499);
    EXPECT_TRUE(f.IsLoadingShown());
    EXPECT_TRUE(f.ads.TakeCalls().empty());
    f.world.Steps(1);
    EXPECT_FALSE(f.IsLoadingShown());
    EXPECT_EQ(f.Stored("first"), 0);
    // Nothing has loaded, so the request made on closing ends at the video network's placement.
    EXPECT_EQ(f.Count("video.show:video"), 1);
    f.world.Steps(10);
    EXPECT_TRUE(f.ads.TakeCalls().empty());  // closed once
}

TEST(CanvasUIAds, TheLoadingPanelCountsOnlyFixedSteps) {
    PacingFixture f(1);
    f.world->GetTime().SetScale(0.0f);
    // At normal speed 600 steps would be 12 s, past the limit. With the scale at 0 no time is
    // added, so the panel stays open.
    f.world.Steps(600);
    EXPECT_TRUE(f.IsLoadingShown());
    EXPECT_EQ(f.ui->timeLoagding, 0.0f);
}

TEST(CanvasUIAds, TheVideoButtonHidesItselfAndPaysTwoHundredMushroomsOnTheReward) {
    PacingFixture f;
    f.ui->countMushroom = 100;
    // A video must be loaded before the press, or the adapter would turn to the video network and
    // "rewarded.show" would not be called.
    f.Ad("rewarded loaded");
    f.world->RunEventFrame([&] { f.ui->btVideo->onClick.Raise(); });
    EXPECT_FALSE(f.ui->btVideo->GetObject().IsActive());
    EXPECT_TRUE(f.ui->isVideoForGold);
    EXPECT_EQ(f.Count("rewarded.show"), 1);
    // The press itself pays nothing; the reward event takes 100 to 300 and updates the label with
    // it. The close that follows adds nothing.
    f.Ad("rewarded reward");
    EXPECT_EQ(f.ui->countMushroom, 300);
    EXPECT_EQ(f.ui->lblMushroomCount->text, "300");
    EXPECT_TRUE(f.ui->isVideoForGold);
    f.Ad("rewarded closed");
    EXPECT_EQ(f.ui->countMushroom, 300);
}

// The adapter is checked before anything changes. A button that hid itself here would be gone
// without a video to show for it.
TEST(CanvasUIAds, WithoutAnAdapterTheVideoButtonDoesNothing) {
    PacingFixture f(std::nullopt, false);
    f.world->RunEventFrame([&] { f.ui->btVideo->onClick.Raise(); });
    EXPECT_TRUE(f.ui->btVideo->GetObject().IsActive());
    EXPECT_FALSE(f.ui->isVideoForGold);
}

// The reward arrives without a press of the video button, so isVideoForGold is not set and the
// controller has nothing to pay for.
TEST(CanvasUIAds, ARewardWithNoCannonChosenPaysNothing) {
    PacingFixture f;
    f.ui->countMushroom = 100;
    f.Ad("rewarded reward");
    EXPECT_EQ(f.ui->countMushroom, 100);
}

}  // namespace
}  // namespace sg::test
