// SPDX-License-Identifier: MIT
// The limiter on the mix and the voice limit of a clip: nothing passes the ceiling, a
// quiet mix passes untouched, the gain comes back after a burst; one more voice over a
// clip's limit takes the place of its oldest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/AudioLimiter.h"
#include "platform/VoiceLimit.h"

namespace sg {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a sine of `amplitude`, the same on both channels.
std::vector<float> Sine(float amplitude, float seconds, float hz = 440.0f) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<float> samples(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float value = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
        samples[2 * i] = samples[2 * i + 1] = value;
    }
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

TEST(AudioLimiter, NoSampleOfALoudMixPassesTheCeiling) {
    for (float amplitude : {0.96f, 1.5f, 4.0f, 40.0f}) {
        SCOPED_TRACE(amplitude);
        AudioLimiter limiter(kRate);
        std::vector<float> mix = Sine(amplitude, 0.5f);
        limiter.Process(mix.data(), mix.size() / 2, 2);
        EXPECT_LE(Peak(mix), AudioLimiter::kCeiling * (1.0f + 1e-6f)) << "within a rounding of the ceiling";
        EXPECT_GT(Peak(mix), AudioLimiter::kCeiling * 0.9f) << "loud is still loud";
    }
}

TEST(AudioLimiter, AQuietMixPassesUntouchedAndTheGainComesBackAfterABurst) {
    AudioLimiter limiter(kRate);
    const std::vector<float> quiet = Sine(0.5f, 0.2f);
    std::vector<float> out = quiet;
    limiter.Process(out.data(), out.size() / 2, 2);
    EXPECT_EQ(out, quiet);

    std::vector<float> burst = Sine(3.0f, 0.1f);
    limiter.Process(burst.data(), burst.size() / 2, 2);
    EXPECT_NEAR(limiter.GetGain(), AudioLimiter::kCeiling / 3.0f, 0.01f);
    std::vector<float> after = Sine(0.5f, 5.0f * AudioLimiter::kReleaseSeconds);
    limiter.Process(after.data(), after.size() / 2, 2);
    EXPECT_GT(limiter.GetGain(), 0.99f);
}

TEST(VoiceLimit, OneMoreOverTheLimitTakesThePlaceOfTheOldestOfItsClip) {
    const int bow = 0, axe = 0;
    const void* bowClip = &bow;
    const void* axeClip = &axe;
    const std::vector<SoundingVoice> sounding{{bowClip, 7}, {axeClip, 1}, {bowClip, 3}, {bowClip, 9}};
    EXPECT_EQ(VoiceToGiveWay(sounding, bowClip, 3), 2u) << "the bow voice started first";
    EXPECT_EQ(VoiceToGiveWay(sounding, bowClip, 4), std::nullopt);
    EXPECT_EQ(VoiceToGiveWay(sounding, axeClip, 1), 1u);
    EXPECT_EQ(VoiceToGiveWay(sounding, axeClip, 2), std::nullopt);
    EXPECT_EQ(VoiceToGiveWay(sounding, bowClip, 0), std::nullopt) << "no limit";
}

}  // namespace
}  // namespace sg
