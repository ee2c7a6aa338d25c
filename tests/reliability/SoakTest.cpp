// SPDX-License-Identifier: MIT
// A short soak: the bot holds the open-ended mode for ten minutes of game time and
// the scene returns to the same number of live objects once the field has emptied.
#include <gtest/gtest.h>

#include <iostream>

#include "reliability/Soak.h"

namespace sg::reliability {
namespace {

TEST(Soak, TenMinutesOfTheOpenModeLeaveNothingBehind) {
    SoakOptions options;
    options.gameSeconds = 600.0;
    options.sampleSeconds = 30.0;
    const SoakReport report = RunSoak(options);
    PrintReport(report, std::cout);
    EXPECT_TRUE(report.Passed());
    EXPECT_FALSE(report.lost);
    EXPECT_EQ(report.finalObjects, report.baselineObjects);
}

}  // namespace
}  // namespace sg::reliability
