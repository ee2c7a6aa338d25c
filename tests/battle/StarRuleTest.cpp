// SPDX-License-Identifier: MIT
// The stars of a won level by the mushrooms left: both sides of each threshold.
#include <gtest/gtest.h>

#include <climits>

#include "battle/StarRule.h"

namespace sg {
namespace {

TEST(StarRule, ThreeAboveAThousandTwoAboveFiveHundredOneOtherwise) {
    const struct {
        int mushrooms;
        int stars;
    } cases[] = {
        {INT_MIN, 1}, {-1, 1}, {0, 1}, {499, 1}, {500, 1}, {501, 2},
        {999, 2}, {1000, 2}, {1001, 3}, {INT_MAX, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(StarsForMushroomsLeft(c.mushrooms), c.stars) << c.mushrooms << " mushrooms";
}

}  // namespace
}  // namespace sg
