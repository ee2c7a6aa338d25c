// SPDX-License-Identifier: MIT
// Interstitial pacing on its own: the occasion counters, the 120 s gate and the loading panel.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "ads/AdPacing.h"

namespace sg {
namespace {

TEST(AdPacing, AnOccasionCountsUpAndAsksAtItsLimitThenStartsAgain) {
    const struct {
        int stored;
        int limit;
        int kept;
        bool asks;
    } cases[] = {
        {0, 1, 0, true},  // "win", "lost": every time
        {0, 3, 1, false},  // "shop": every third
        {1, 3, 2, false},
        {2, 3, 0, true},
        {7, 3, 0, true},   // a file holding more than the limit asks at once
        {-5, 3, -4, false},
        {INT_MAX, 3, 0, true},  // saturates, so it is still at the limit
        {INT_MAX - 1, INT_MAX, 0, true},
        {INT_MAX, INT_MAX, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", limit " << c.limit);
        const OccasionCount counted = CountOccasion(c.stored, c.limit);
        EXPECT_EQ(counted.stored, c.kept);
        EXPECT_EQ(counted.asksInterstitial, c.asks);
    }
}

TEST(AdPacing, ACounterSaturatesAtTheTopOfItsRange) {
    EXPECT_EQ(CountedOnce(0), 1);
    EXPECT_EQ(CountedOnce(-1), 0);
    EXPECT_EQ(CountedOnce(INT_MIN), INT_MIN + 1);
    EXPECT_EQ(CountedOnce(INT_MAX - 1), INT_MAX);
    EXPECT_EQ(CountedOnce(INT_MAX), INT_MAX);
}

TEST(AdPacing, TheGateOpensAHundredAndTwentySecondsAfterTheLastShowNotBefore) {
    const Timestamp last{TicksFromSeconds(500.0)};
    const struct {
        double secondsLater;
        bool open;
    } cases[] = {
        {0.0, false}, {119.0, false}, {120.0 - 1.0 / kTicksPerSecond, false}, {120.0, true}, {5000.0, true},
        {-1.0, false},  // the clock set back
    };
    for (const auto& c : cases) {
        const Timestamp now{last.ticks + TicksFromSeconds(c.secondsLater)};
        EXPECT_EQ(IsInterstitialGateOpen(last, now), c.open) << c.secondsLater << " s later";
    }
    EXPECT_TRUE(IsInterstitialGateOpen(std::nullopt, Timestamp{}));
    EXPECT_TRUE(IsInterstitialGateOpen(std::nullopt, Timestamp{-1}));
}

TEST(AdPacing, TheLoadingPanelCoversTheSecondLaunchUntilLoadedOrTenSeconds) {
    for (int launches : {INT_MIN, 0, 1, 3, INT_MAX}) EXPECT_FALSE(ShowsLoadingPanel(launches)) << launches;
    EXPECT_TRUE(ShowsLoadingPanel(2));

    EXPECT_FALSE(IsLoadingOver(0.0f, false));
    EXPECT_FALSE(IsLoadingOver(std::nextafter(10.0f, 0.0f), false));
    EXPECT_TRUE(IsLoadingOver(10.0f, false));
    EXPECT_TRUE(IsLoadingOver(0.0f, true));
}

}  // namespace
}  // namespace sg
