// SPDX-License-Identifier: MIT
// The ad-free services under the unchanged adapter: nothing is ever shown, every
// rewarded request pays once on the next frame, and the adapter's own rules (its
// requests, its gate, its fallback to the video network) run as with any network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsScript.h"
#include "common/TestWorld.h"
#include "common/Widgets.h"
#include "platform/ads/AdFreeAds.h"

namespace sg::test {
namespace {

class AdFreeFixture {
public:
    TestWorld world;
    AdFreeAds ads{*world, true};
    AdsScript* adapter = nullptr;
    int rewards = 0;

    AdFreeFixture() {
        world->SetAds(&ads);
        adapter = &MakeAdapter(*world, "1234567", rewards);
        world->RunEventFrame();
    }
    ~AdFreeFixture() {
        world->ClearScene();  // the scene goes before the services it uses
        world->SetAds(nullptr);
    }

    [[nodiscard]] std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const LogEntry& entry : world->GetLog().TakeEntries())
            if (entry.level == LogLevel::Warning) lines.push_back(entry.text);
        return lines;
    }
};

TEST(AdFreeAds, NoBannerOrInterstitialEverLoads) {
    AdFreeFixture f;
    EXPECT_EQ(f.ads.TakeCalls(), (std::vector<std::string>{"init", "banner.create", "banner.load", "interstitial.create",
                                                           "interstitial.load", "rewarded.load", "video.init"}));
    f.world.Seconds(60.0);
    EXPECT_FALSE(f.adapter->IsLoaded());
    EXPECT_TRUE(f.adapter->IsLoadedVideo());

    // The adapter's gate and fallback run as ever; the "video" placement plays nothing.
    f.adapter->ShowInterstial();
    f.adapter->ShowInterstial();  // held back by the gate
    f.world.Seconds(1.0);
    EXPECT_EQ(f.ads.TakeCalls(), (std::vector<std::string>{"video.show:video"}));
    EXPECT_TRUE(f.Warnings().empty());
    EXPECT_EQ(f.rewards, 0);
    EXPECT_EQ(f.world->FindObject("adScreen"), nullptr);
}

TEST(AdFreeAds, ARewardedVideoPaysOnceOnTheNextFrame) {
    AdFreeFixture f;
    f.ads.TakeCalls();
    f.world->RunEventFrame([&] { f.adapter->ShowVideo(); });
    EXPECT_EQ(f.rewards, 0);  // not within the call: its caller finishes first
    f.world.Frame();
    EXPECT_EQ(f.rewards, 1);
    f.world.Seconds(5.0);
    EXPECT_EQ(f.rewards, 1);
    EXPECT_TRUE(f.adapter->IsLoadedVideo());  // asked for again after the close
    EXPECT_EQ(f.ads.TakeCalls(), (std::vector<std::string>{"rewarded.show", "rewarded.load"}));

    // Also while the game's time stands (a won battle), and once per request.
    f.world->GetTime().SetScale(0.0f);
    f.world->RunEventFrame([&] { f.adapter->ShowVideo(); });
    f.world.Frame();
    EXPECT_EQ(f.rewards, 2);
}

TEST(AdFreeAds, TheVideoNetworkPaysARewardedRequestToo) {
    AdFreeFixture f;
    f.ads.TakeCalls();
    // The second request comes before the shown one is loaded again: the adapter asks
    // the video network's "rewardedVideo" placement, which pays as well.
    f.world->RunEventFrame([&] {
        f.adapter->ShowVideo();
        f.adapter->ShowVideo();
    });
    EXPECT_EQ(f.ads.TakeCalls(), (std::vector<std::string>{"rewarded.show", "video.show:rewardedVideo"}));
    f.world.Frame();
    EXPECT_EQ(f.rewards, 2);
    EXPECT_TRUE(f.Warnings().empty());
}

}  // namespace
}  // namespace sg::test
