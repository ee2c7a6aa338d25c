// SPDX-License-Identifier: MIT
// The searched shortest text of a float against the standard library's to_chars.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "app/FloatText.h"

namespace sg {
namespace {

// Both texts name the same decimal: the same significant digits, the same value.
void ExpectSameDecimal(float value) {
    char expected[32];
    const auto [end, ec] = std::to_chars(expected, expected + sizeof expected, value);
    ASSERT_EQ(ec, std::errc{});
    *end = '\0';
    const std::string found = FindShortestFloatText(value);
    ASSERT_EQ(std::strtof(found.c_str(), nullptr), value) << found;
    EXPECT_EQ(std::strtod(found.c_str(), nullptr), std::strtod(expected, nullptr))
        << "value " << expected << ", search found " << found;
}

float FloatFromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

TEST(FloatText, MatchesToCharsOnChosenValues) {
    for (const float value : {0.1f, 0.2f, 1.0f / 3.0f, 1.5f, 100.0f, 207.0f, 179.98726f, -4.25f, 1e-7f, 3.4028235e38f,
                              std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                              std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 2.0f), 16777216.0f, 16777217.0f})
        ExpectSameDecimal(value);
}

// Next to a power of two the gap below is half the gap above: the nearest decimal of
// the shortest length may not read back while its neighbour does.
TEST(FloatText, MatchesToCharsAtEveryPowerOfTwo) {
    for (int exponent = -149; exponent <= 127; ++exponent) {
        ExpectSameDecimal(std::ldexp(1.0f, exponent));
        ExpectSameDecimal(-std::ldexp(1.0f, exponent));
    }
}

TEST(FloatText, MatchesToCharsOnRandomBitPatterns) {
    std::mt19937 random(18);
    for (int i = 0; i < 200000; ++i) {
        const float value = FloatFromBits(static_cast<std::uint32_t>(random()));
        if (std::isfinite(value)) ExpectSameDecimal(value);
    }
}

TEST(FloatText, ZeroAndNonFiniteValues) {
    EXPECT_EQ(FindShortestFloatText(0.0f), "0");
    EXPECT_EQ(FindShortestFloatText(-0.0f), "-0");
    EXPECT_EQ(FindShortestFloatText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(FindShortestFloatText(-std::numeric_limits<float>::infinity()), "-inf");
}

}  // namespace
}  // namespace sg
