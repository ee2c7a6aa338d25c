// SPDX-License-Identifier: MIT
// The scene's sounds: named as the dump names them, short effects, and music loops that
// suit a loop's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "scene/SceneAudio.h"

namespace sg {
namespace {

// Checks the scene's sounds from their samples alone, without playing them. The first test takes a
// table of sounds and holds each clip against its name, length, loudness and voice limit. The
// second reduces each effect to a Fingerprint and compares every pair, so that no two effects can
// pass for each other. Lengths in seconds come from the number of samples over the sample rate,
// here and in the fingerprints.
double Seconds(const AudioClip& clip) { return static_cast<double>(clip.samples.size()) / clip.sampleRate; }

// Samples are widened to int first, so that -32768 has a magnitude of 32768. A clip without
// samples gives 0.
int Peak(const AudioClip& clip) {
    int peak = 0;
    for (std::int16_t sample : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(SceneAudio, EveryClipIsNamedAudibleAndOfItsLength) {
    struct Case {
        SceneSound sound;
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    // Several sounds share one name: the five attacks are all "clipAttack" and four sounds are
    // "clipDead". The name alone does not tell which sound a row stands for.
    const Case cases[] = {
        {SceneSound::Incorrect, "clipIncorrect", 0.1, 0.6},     {SceneSound::AxeChop, "clipAttack", 0.1, 0.8},
        {SceneSound::BowShot, "clipAttack", 0.1, 0.8},          {SceneSound::KnifeThrow, "clipAttack", 0.1, 0.8},
        {SceneSound::RifleShot, "clipAttack", 0.1, 0.8},        {SceneSound::TorchSwing, "clipAttack", 0.1, 0.8},
        {SceneSound::DefenderDeath, "clipDead", 0.2, 1.0},      {SceneSound::FenceBreak, "clipDead", 0.2, 1.0},
        {SceneSound::MushroomReady, "mushroomReady", 0.05, 0.5}, {SceneSound::MushroomCollect, "mushroomCollect", 0.1, 0.8},
        {SceneSound::Explosion, "explosion", 0.5, 2.0},         {SceneSound::CannonFire, "cannonFire", 0.3, 1.5},
        {SceneSound::MusicMain, "clipMain1", 10.0, 20.0},       {SceneSound::MusicShop, "clipShop1", 10.0, 20.0},
        {SceneSound::MusicBattle, "clipBattle1", 10.0, 20.0},
        {SceneSound::DefenderDeathDeep, "clipDead", 0.2, 1.0},  {SceneSound::DefenderDeathHigh, "clipDead", 0.2, 1.0},
        {SceneSound::BarrelLit, "barrelLit", 0.3, 2.0},
    };
    for (const Case& c : cases) {
        const auto clip = GetSceneSound(c.sound);
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clip->name, c.name);
        EXPECT_GE(Seconds(*clip), c.minSeconds);
        EXPECT_LE(Seconds(*clip), c.maxSeconds);
        // About a quarter of the full 16-bit range of 32767.
        EXPECT_GT(Peak(*clip), 8000) << "clearly audible";
        EXPECT_EQ(GetSceneSound(c.sound), clip) << "made once, then shared";
        // Every effect sounds on a few voices at most; a loop plays on its one source.
        const bool loop = c.minSeconds >= 10.0;
        // Only the three music rows have a minimum of 10 seconds, so that column also marks the
        // loops. An effect must allow 1 to 3 voices, and a loop must have no positive limit. A new
        // effect with so long a minimum would be taken for a loop.
        EXPECT_EQ(clip->maxVoices > 0, !loop);
        EXPECT_LE(clip->maxVoices, 3);
    }
    // Three different tunes, not one loop under three names.
    const auto main = GetSceneSound(SceneSound::MusicMain);
    EXPECT_NE(main->samples.size(), GetSceneSound(SceneSound::MusicShop)->samples.size());
    EXPECT_NE(main->samples.size(), GetSceneSound(SceneSound::MusicBattle)->samples.size());
}

// A rough fingerprint of how an effect sounds: how long, how bright (zero crossings a
// second), and when it is loudest.
struct Fingerprint {
    double seconds;
    double crossingsPerSecond;
    // In seconds from the start of the clip.
    double loudestAt;
};

// The clip must have samples, because the crossing rate is divided by its length.
Fingerprint FingerprintOf(const AudioClip& clip) {
    std::size_t crossings = 0, loudest = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        // Zero counts as positive: 5, 0, 5 has no crossing, while 5, -1, 5 has two.
        if ((clip.samples[i - 1] < 0) != (clip.samples[i] < 0)) ++crossings;
        // The strict comparison keeps the earliest of equally loud samples.
        if (std::abs(clip.samples[i]) > std::abs(clip.samples[loudest])) loudest = i;
    }
    return {Seconds(clip), static_cast<double>(crossings) / Seconds(clip), static_cast<double>(loudest) / clip.sampleRate};
}

bool Differ(double a, double b, double share) { return std::abs(a - b) > share * std::max(std::abs(a), std::abs(b)); }

TEST(SceneAudio, EveryKindOfEffectSoundsItsOwnWay) {
    // Each attack kind, each voice of death, and the game's other signals.
    const SceneSound effects[] = {SceneSound::AxeChop,       SceneSound::BowShot,         SceneSound::KnifeThrow,
                                  SceneSound::RifleShot,     SceneSound::TorchSwing,      SceneSound::CannonFire,
                                  SceneSound::Explosion,     SceneSound::DefenderDeath,   SceneSound::DefenderDeathDeep,
                                  SceneSound::DefenderDeathHigh, SceneSound::FenceBreak,  SceneSound::Incorrect,
                                  SceneSound::MushroomReady, SceneSound::MushroomCollect, SceneSound::BarrelLit};
    // Each pair is taken once: 15 effects make 105 pairs.
    for (std::size_t i = 0; i < std::size(effects); ++i)
        for (std::size_t j = i + 1; j < std::size(effects); ++j) {
            const Fingerprint a = FingerprintOf(*GetSceneSound(effects[i]));
            const Fingerprint b = FingerprintOf(*GetSceneSound(effects[j]));
            // One clear difference is enough: a tenth in length, 15 percent in brightness or 30
            // percent in the time of the peak.
            EXPECT_TRUE(Differ(a.seconds, b.seconds, 0.1) || Differ(a.crossingsPerSecond, b.crossingsPerSecond, 0.15) ||
                        Differ(a.loudestAt, b.loudestAt, 0.3))
                << "effects " << static_cast<int>(effects[i]) << " and " << static_cast<int>(effects[j]) << " sound alike";
        }
}

}  // namespace
}  // namespace sg
