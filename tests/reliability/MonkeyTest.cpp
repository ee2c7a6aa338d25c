// SPDX-License-Identifier: MIT
// The random player over the whole game with a fixed seed: every rule holds after
// every step, and the run reaches every screen, both modes and every message kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "reliability/Monkey.h"

namespace sg::reliability {
namespace {

// Debug builds run a shorter walk; the sanitizer job of ./test runs the full one with
// the shroomguard_reliability tool.
constexpr std::int64_t kCtestSteps = 100000;

TEST(Monkey, EveryRuleHoldsOverAFixedSeedWalk) {
    MonkeyOptions options;
    options.seed = 1;
    options.steps = kCtestSteps;
    const MonkeyReport report = RunMonkey(options);
    PrintReport(report, std::cout);
    EXPECT_TRUE(report.Passed());
    EXPECT_EQ(report.steps, kCtestSteps);

    for (const char* screen : {"main", "levels", "shops", "loading", "battle (open mode)", "battle (campaign)"})
        EXPECT_GT(report.screens.count(screen), 0u) << "never on " << screen;
    for (const char* kind : {"DOYOUEXIT", "LOST", "RATEUS", "WIN", "CANNONGUN"})
        EXPECT_GT(report.messages.count(kind), 0u) << "never saw the " << kind << " box";
    EXPECT_GT(report.restarts, 0);
}

}  // namespace
}  // namespace sg::reliability
