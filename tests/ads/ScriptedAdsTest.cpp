// SPDX-License-Identifier: MIT
// The scripted services: the `ad` commands, their errors, and what they record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"

namespace sg::test {
namespace {

// In a line of text the spaces before the message are dropped and those inside it are kept.
// Separate words are joined with single spaces, so "no" and "fill" become "no fill". A missing
// message is accepted as an empty one.
TEST(ScriptedAds, AFailureMessageIsTheRestOfTheLine) {
    AdsFixture f;
    f.Forget();
    f.Ad("interstitial failed   no fill  (code 3)");
    std::string error;
    ASSERT_TRUE(f.ads.Apply(std::vector<std::string>{"rewarded", "failed", "no", "fill"}, error)) << error;
    ASSERT_TRUE(f.ads.Apply("banner failed", error)) << error;
    EXPECT_EQ(f.Lines(), (std::vector<std::string>{
                             "HandleFailedToReceiveAd event received with message: no fill  (code 3)",
                             "HandleRewardBasedVideoFailedToLoad event received with message: no fill",
                             "HandleFailedToReceiveAd event received with message: ",
                         }));
}

// A refused command leaves no recorded call. The wording is checked before the state: these
// services have no interstitial and no listener, yet the errors name the bad word.
TEST(ScriptedAds, RefusesWhatItCannotDo) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"sound loaded", "unknown ad service sound"},
        {"interstitial shown", "unknown ad event interstitial shown"},
        {"rewarded loaded twice", "ad rewarded loaded takes no more words"},
        {"video ready", "ad video needs ready PLACEMENT or finish PLACEMENT finished|skipped|failed"},
        {"video finish video done", "ad video finish needs finished, skipped or failed"},
    };
    for (const Case& c : cases) {
        ScriptedAds ads;
        std::string error;
        EXPECT_FALSE(ads.Apply(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(ads.TakeCalls().empty());
    }
}

// Banner and interstitial events need an ad that has been created, and a finished video needs
// someone to tell. Readiness is just noted, so it can be set beforehand.
TEST(ScriptedAds, ActsOnlyOnAdsTheAdapterHas) {
    ScriptedAds ads;  // nothing has been created yet
    std::string error;
    EXPECT_FALSE(ads.Apply("interstitial loaded", error));
    EXPECT_FALSE(ads.Apply("banner failed no fill", error));
    EXPECT_FALSE(ads.Apply("video finish rewardedVideo finished", error));
    EXPECT_EQ(error, "the video network has no listener");
    EXPECT_TRUE(ads.Apply("rewarded loaded", error));  // the one rewarded slot always exists
    EXPECT_TRUE(ads.Apply("video ready banner", error));
}

TEST(ScriptedAds, AShownPlacementIsNotReadyUntilMadeReadyAgain) {
    AdsFixture f;
    f.Ad("video ready rewardedVideo");
    VideoAdNetwork& video = f.ads.GetVideoAds();
    EXPECT_TRUE(video.IsReady("rewardedVideo"));
    // No rewarded video has loaded, so this falls through to the video network and uses up the
    // placement.
    f.adapter->ShowVideo();
    EXPECT_FALSE(video.IsReady("rewardedVideo"));
    f.Ad("video ready rewardedVideo");
    EXPECT_TRUE(video.IsReady("rewardedVideo"));
}

TEST(ScriptedAds, TakeCallsHandsOverTheCallsOnce) {
    AdsFixture f;
    // The seven start-up calls: "init", two for the banner, two for the interstitial,
    // "rewarded.load" and "video.init".
    EXPECT_EQ(f.ads.TakeCalls().size(), 7u);
    EXPECT_TRUE(f.ads.TakeCalls().empty());
    f.adapter->ShowVideo();
    EXPECT_EQ(f.ads.TakeCalls(), (std::vector<std::string>{"video.show:rewardedVideo"}));
}

}  // namespace
}  // namespace sg::test
