// SPDX-License-Identifier: MIT
// The play clock: the wall clock until held, nothing of a hold counted, and a rate that
// counts from the moment it is set.
#include <gtest/gtest.h>

#include "platform/PlayClock.h"
#include "platform/headless/VirtualClock.h"

namespace sg {
namespace {

struct Clocks {
    VirtualClock wall;
    PlayClock play{wall};

    void Pass(double seconds) { wall.Advance(TicksFromSeconds(seconds)); }
    [[nodiscard]] double PlaySeconds() const { return play.Now() - Timestamp{}; }
};

TEST(PlayClock, ReadsAsTheWallClockUntilHeldEvenBackwards) {
    Clocks c;
    c.Pass(12.5);
    EXPECT_EQ(c.play.Now(), c.wall.Now());
    c.Pass(-2.0);  // a script may move the wall clock back
    EXPECT_EQ(c.play.Now(), c.wall.Now());
}

TEST(PlayClock, AHoldCountsNothingAndTheClockGoesOnFromWhereItStopped) {
    Clocks c;
    c.Pass(10.0);
    c.play.Hold();
    c.Pass(60.0);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 10.0);
    c.play.Hold();  // held twice is held once
    c.play.Release();
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 10.0);
    c.Pass(0.02);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 10.02);
    c.play.Release();  // a running clock is not moved by a release
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 10.02);
}

TEST(PlayClock, ARateCountsFromTheMomentItIsSet) {
    Clocks c;
    c.Pass(5.0);
    c.play.SetRate(2);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 5.0);
    c.Pass(15.0);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 35.0);
    c.play.Hold();
    c.Pass(100.0);
    c.play.SetRate(1);  // a change while held keeps the reading
    c.play.Release();
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 35.0);
    c.Pass(1.0);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 36.0);
}

TEST(PlayClock, AResetRunsItAtRateOneFromThePresentReading) {
    Clocks c;
    c.play.SetRate(2);
    c.Pass(3.0);
    c.play.Hold();
    c.Pass(50.0);
    c.play.Reset();
    EXPECT_FALSE(c.play.IsHeld());
    EXPECT_EQ(c.play.GetRate(), 1);
    c.Pass(1.0);
    EXPECT_DOUBLE_EQ(c.PlaySeconds(), 7.0);
}

}  // namespace
}  // namespace sg
