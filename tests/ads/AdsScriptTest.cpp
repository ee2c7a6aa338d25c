// SPDX-License-Identifier: MIT
// The advertising adapter against the scripted services: requests, log lines, the
// interstitial gate, the fallbacks to the video network and the reward event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "platform/Clock.h"

namespace sg::test {
namespace {

using Calls = std::vector<std::string>;
using Lines = std::vector<std::string>;

// The fixture has already run the event frame that starts the adapter, so the recorded calls come
// from start-up alone. Whole lists are compared, which makes the order of the calls part of the
// expectation. An empty game id drops "video.init" and leaves the other six calls as they are.
TEST(AdsScript, StartInitialisesBothServicesAndRequestsAllThreeAds) {
    AdsFixture withVideo;
    EXPECT_EQ(withVideo.Calls(), (Calls{"init", "banner.create", "banner.load", "interstitial.create",
                                        "interstitial.load", "rewarded.load", "video.init"}));
    // The spelling is the adapter's own and has to match. The line goes with a request for an
    // interstitial, so it comes back when a closed one is replaced.
    EXPECT_EQ(withVideo.Lines(), (Lines{"Intersitial"}));

    AdsFixture withoutVideo("");
    EXPECT_EQ(withoutVideo.Calls(), (Calls{"init", "banner.create", "banner.load", "interstitial.create",
                                           "interstitial.load", "rewarded.load"}));
}

TEST(AdsScript, WritesOneLineForEachEventOfTheDisplayNetwork) {
    struct Case {
        const char* command;
        Lines lines;
    };
    // A reward writes no line at all, and a closed interstitial writes two, because closing it
    // also starts the next request.
    const Case cases[] = {
        {"banner loaded", {"HandleAdLoaded event received"}},
        {"banner failed no fill", {"HandleFailedToReceiveAd event received with message: no fill"}},
        {"interstitial loaded", {"HandleAdLoaded event received"}},
        {"interstitial failed timeout", {"HandleFailedToReceiveAd event received with message: timeout"}},
        {"interstitial closed", {"HandleAdClosed event received", "Intersitial"}},
        {"rewarded loaded", {"HandleRewardBasedVideoLoaded event received"}},
        {"rewarded failed no fill", {"HandleRewardBasedVideoFailedToLoad event received with message: no fill"}},
        {"rewarded reward", {}},
        {"rewarded closed", {"HandleRewardBasedVideoClosed event received"}},
    };
    for (const Case& c : cases) {
        AdsFixture f;
        // Without this the "Intersitial" line from start-up would stand in front of every expected
        // list.
        f.Forget();
        f.Ad(c.command);
        EXPECT_EQ(f.Lines(), c.lines) << c.command;
    }
}

// The handlers are called directly, past the services. The empty call list at the end matters as
// much as the lines: HandleOnAdClosed just logs, while closing an interstitial makes the adapter
// ask for a new one.
TEST(AdsScript, ReportsTheRemainingEventsThroughTheirHandlers) {
    AdsFixture f;
    f.Forget();
    f.adapter->HandleOnAdOpened();
    f.adapter->HandleOnAdClosed();
    f.adapter->Banner_OnAdLeavingApplication();
    f.adapter->HandleOnAdOpenedI();
    f.adapter->HandleOnAdLeavingApplicationI();
    f.adapter->HandleRewardBasedVideoOpenedR();
    f.adapter->HandleRewardBasedVideoStartedR();
    f.adapter->HandleRewardBasedVideoLeftApplicationR();
    EXPECT_EQ(f.Lines(), (Lines{"HandleAdOpened event received", "HandleAdClosed event received",
                                "OnAdLeavingApplication event received", "HandleAdOpened event received",
                                "OnAdLeavingApplication event received", "HandleRewardBasedVideoOpened event received",
                                "HandleRewardBasedVideoStarted event received",
                                "HandleRewardBasedVideoLeftApplication event received"}));
    EXPECT_TRUE(f.Calls().empty());
}

// The answer turns false at the show itself, not at the later close. A failed load leaves it false
// as well, and the next request then goes to the video network.
TEST(AdsScript, IsLoadedOnlyWhileTheCurrentInterstitialHasLoadedAndNotBeenShown) {
    AdsFixture f;
    EXPECT_FALSE(f.adapter->IsLoaded());
    f.Ad("interstitial loaded");
    EXPECT_TRUE(f.adapter->IsLoaded());
    f.adapter->ShowInterstial();
    EXPECT_FALSE(f.adapter->IsLoaded());

    AdsFixture failed;
    failed.Ad("interstitial failed no fill");
    EXPECT_FALSE(failed.adapter->IsLoaded());
    failed.Forget();
    failed.adapter->ShowInterstial();
    EXPECT_EQ(failed.Calls(), (Calls{"video.show:video"}));  // no new request after a failure
}

// The old interstitial is destroyed before its replacement is created, and the loaded state does
// not carry over: the adapter reports nothing loaded until the new one has had its own event.
TEST(AdsScript, AClosedInterstitialIsReplacedByANewRequest) {
    AdsFixture f;
    f.Ad("interstitial loaded");
    f.adapter->ShowInterstial();
    f.Forget();
    f.Ad("interstitial closed");
    EXPECT_EQ(f.Calls(), (Calls{"interstitial.destroy", "interstitial.create", "interstitial.load"}));
    EXPECT_FALSE(f.adapter->IsLoaded());
    f.Ad("interstitial loaded");  // the new one
    EXPECT_TRUE(f.adapter->IsLoaded());
}

// Each offset is measured from a first show that passed. At 119 s the second is held back, at
// exactly 120 s it goes through, and a clock set back by 10 s counts as too early.
TEST(AdsScript, HoldsBackAnInterstitialWithin120SecondsOfTheLastOneThatPassed) {
    struct Case {
        double secondsLater;
        bool shows;
    };
    // 119.99967 is the last tick before 120 s.
    const Case cases[] = {{0.0, false}, {119.0, false}, {119.99967, false}, {120.0, true}, {300.0, true}, {-10.0, false}};
    for (const Case& c : cases) {
        AdsFixture f;
        f.Ad("interstitial loaded");
        f.world.clock().Advance(TicksFromSeconds(1000.0));
        f.adapter->ShowInterstial();
        // Taken as a copy before the second attempt, so that it can be compared afterwards.
        // Reading it relies on the first show having set the time.
        const Timestamp first = *f.adapter->GetInterstitialTime();
        // The first show used up the loaded ad. Without another load the 120 s case would turn to
        // the video placement, and "interstitial.show" would be missing for a reason other than
        // the gate.
        f.Ad("interstitial loaded");
        f.Forget();

        f.world.clock().Advance(TicksFromSeconds(c.secondsLater));
        f.adapter->ShowInterstial();
        // Called empties the recorded list, so it can answer one question for each batch of calls.
        EXPECT_EQ(f.Called("interstitial.show"), c.shows) << c.secondsLater;
        // A refused request must leave the stored time alone. If the attempt at 119 s moved it, a
        // player who keeps triggering requests would push the opening further away each time.
        EXPECT_EQ(f.adapter->GetInterstitialTime() == first, !c.shows) << c.secondsLater;
    }
}

// No stored time means an open gate, whatever the clock reads. The time stays empty until the
// first request passes, and loading an ad does not set it.
TEST(AdsScript, FirstInterstitialAfterALaunchIsNeverHeldBack) {
    AdsFixture f;
    f.Ad("interstitial loaded");
    EXPECT_FALSE(f.adapter->GetInterstitialTime().has_value());
    f.adapter->ShowInterstial();
    EXPECT_TRUE(f.Called("interstitial.show"));
}

TEST(AdsScript, WithoutALoadedInterstitialAsksForTheVideoPlacementAndRestartsTheGate) {
    AdsFixture f;
    f.Forget();
    f.adapter->ShowInterstial();
    EXPECT_EQ(f.Calls(), (Calls{"video.show:video"}));  // its readiness is not asked first
    // With an interstitial loaded, the gate is all that can stop the next request. The fallback
    // set the time, and 60 s is half of the 120 s needed.
    f.Ad("interstitial loaded");
    f.world.clock().Advance(TicksFromSeconds(60.0));
    f.adapter->ShowInterstial();
    EXPECT_TRUE(f.Calls().empty());
}

// An empty id leaves both fallbacks without a service to call. The interstitial request still
// passes the gate and stores its time, so an ad that loads right afterwards has to wait although
// nothing was shown.
TEST(AdsScript, WithoutAGameIdShowsNothingButStillRestartsTheGate) {
    AdsFixture f("");
    f.Forget();
    f.adapter->ShowInterstial();
    f.adapter->ShowVideo();
    EXPECT_TRUE(f.Calls().empty());
    EXPECT_TRUE(f.adapter->GetInterstitialTime().has_value());
    f.Ad("interstitial loaded");
    f.adapter->ShowInterstial();
    EXPECT_TRUE(f.Calls().empty());  // still inside the 120 s
}

// Showing uses up the loaded video, and a new one is requested at its close, not at the show. A
// second request in between therefore goes to the video network, as does one after a failed load.
TEST(AdsScript, ShowVideoPrefersTheLoadedRewardedVideoAndFallsBackToTheRewardedPlacement) {
    AdsFixture f;
    f.Ad("rewarded loaded");
    f.Forget();
    f.adapter->ShowVideo();
    EXPECT_EQ(f.Calls(), (Calls{"rewarded.show"}));
    f.adapter->ShowVideo();  // the shown one is no longer loaded; no gate for videos
    EXPECT_EQ(f.Calls(), (Calls{"video.show:rewardedVideo"}));

    AdsFixture failed;
    failed.Ad("rewarded failed no fill");
    failed.Forget();
    failed.adapter->ShowVideo();
    EXPECT_EQ(failed.Calls(), (Calls{"video.show:rewardedVideo"}));
}

// The adapter has asked five times by the time the reward arrives: at start-up, in the two direct
// calls and after the two closes. If each request attached its handler again, this single reward
// would be counted at least five times.
TEST(AdsScript, ARewardIsRaisedOnceHoweverOftenTheRewardedVideoWasRequested) {
    AdsFixture f;
    f.adapter->RequestRewardedVideo();
    f.adapter->RequestRewardedVideo();
    f.Ad("rewarded closed");  // asks again
    f.Ad("rewarded closed");
    f.Ad("rewarded reward");
    EXPECT_EQ(f.rewards, 1);
}

// Payment hangs on the reward event alone. Closing the video just triggers the next request, so a
// player who leaves early gets nothing but can try again.
TEST(AdsScript, ARewardedVideoClosedEarlyPaysNothingAndIsRequestedAgain) {
    AdsFixture f;
    f.Ad("rewarded loaded");
    f.adapter->ShowVideo();
    f.Forget();
    f.Ad("rewarded closed");
    EXPECT_EQ(f.rewards, 0);
    EXPECT_EQ(f.Calls(), (Calls{"rewarded.load"}));
}

// Both conditions must hold, the "rewardedVideo" placement and the result "finished". The warning
// for a failed ad depends on the result alone, so it appears for "video" too, and a placement
// becoming ready pays nothing.
TEST(AdsScript, PaysOnlyAVideoNetworkRewardedPlacementThatFinished) {
    struct Case {
        const char* command;
        int rewards;
        Lines lines;
    };
    const Case cases[] = {
        {"video finish rewardedVideo finished", 1, {}},
        {"video finish rewardedVideo skipped", 0, {}},
        {"video finish video finished", 0, {}},
        {"video finish banner finished", 0, {}},
        {"video finish rewardedVideo failed", 0, {"warning: The ad did not finish due to an error."}},
        {"video finish video failed", 0, {"warning: The ad did not finish due to an error."}},
        {"video ready rewardedVideo", 0, {}},
    };
    for (const Case& c : cases) {
        AdsFixture f;
        f.Forget();
        f.Ad(c.command);
        EXPECT_EQ(f.rewards, c.rewards) << c.command;
        EXPECT_EQ(f.Lines(), c.lines) << c.command;
    }
}

TEST(AdsScript, ABannerFailureShowsTheVideoBannerAtTheFirstPollAtWhichItIsReady) {
    AdsFixture f;
    std::vector<std::string> failures;
    // OnFailed hands on the adapter itself as the sender and the network's message unchanged.
    f.adapter->OnFailed.Subscribe([&](Component* sender, const std::string& message) {
        EXPECT_EQ(sender, f.adapter);
        failures.push_back(message);
    });
    f.Ad("banner failed no fill");
    EXPECT_EQ(failures, (std::vector<std::string>{"no fill"}));
    f.Forget();

    f.world.Steps(50);  // polls at 0.5 s and 1.0 s find it not ready
    f.Ad("video ready banner");
    // A step is 0.02 s, so 25 of them make one 0.5 s wait. Together with the 50 before, this
    // reaches step 74 or 1.48 s, just short of the third poll.
    f.world.Steps(24);
    EXPECT_TRUE(f.Calls().empty());
    f.world.Steps(1);  // the poll at 1.5 s
    EXPECT_EQ(f.Calls(), (Calls{"video.banner.show:banner"}));
    f.world.Steps(100);
    EXPECT_TRUE(f.Calls().empty());  // the routine has ended
}

// Readiness is checked once before the first wait. No steps run here, so a routine that began by
// waiting would show nothing.
TEST(AdsScript, ABannerReadyAtTheFailureIsShownAtOnce) {
    AdsFixture f;
    f.Ad("video ready banner");
    f.Forget();
    f.Ad("banner failed no fill");
    EXPECT_EQ(f.Calls(), (Calls{"video.banner.show:banner"}));
}

TEST(AdsScript, TheBannerPollWaitsGameTime) {
    AdsFixture f;
    // The failure has to come first. With the placement ready beforehand the banner would be shown
    // at once and there would be no wait to test.
    f.Ad("banner failed no fill");
    f.Ad("video ready banner");
    f.Forget();
    f.world->GetTime().SetScale(0.0f);
    // At normal speed 100 steps are 2 s, enough for four polls. After the scale is restored, a
    // full 0.5 s still passes before the banner appears.
    f.world.Steps(100);  // frames go on, game time does not
    EXPECT_TRUE(f.Calls().empty());
    f.world->GetTime().SetScale(1.0f);
    f.world.Steps(25);
    EXPECT_EQ(f.Calls(), (Calls{"video.banner.show:banner"}));
}

TEST(AdsScript, EveryBannerFailureStartsOneMorePoll) {
    AdsFixture f;
    f.Ad("banner failed first");
    f.Ad("banner failed second");
    f.Ad("video ready banner");
    f.Forget();
    // Both routines reach their first poll within these 25 steps and each finds the placement
    // ready, so the banner is asked for twice. A failure neither replaces nor joins a poll that is
    // already running.
    f.world.Steps(25);
    EXPECT_EQ(f.Calls(), (Calls{"video.banner.show:banner", "video.banner.show:banner"}));
}

TEST(AdsScript, WithoutAGameIdABannerFailureShowsNoVideoBanner) {
    AdsFixture f("");
    // The placement is made ready so that the missing id is the one thing left to hold the banner
    // back, both at the failure and during the 1 s of steps after it.
    f.ads.MakeReady("banner");
    f.Ad("banner failed no fill");
    f.world.Steps(50);
    EXPECT_FALSE(f.Called("video.banner.show:banner"));
}

TEST(AdsScript, RemoveEventsDetachesEveryHandlerAndDestroysBannerAndInterstitial) {
    AdsFixture f;
    f.Forget();
    f.adapter->RemoveEvents();
    EXPECT_EQ(f.Calls(), (Calls{"banner.destroy", "interstitial.destroy"}));
    f.Forget();
    // The events are raised on the services directly. With the handlers detached they still happen
    // there, but they reach neither the reward counter nor the log.
    f.ads.RewardRewarded();
    f.ads.LoadRewarded();
    EXPECT_EQ(f.rewards, 0);
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_FALSE(f.ads.LoadInterstitial());  // the adapter has no live interstitial left
}

}  // namespace
}  // namespace sg::test
