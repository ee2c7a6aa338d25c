// SPDX-License-Identifier: MIT
// The headless audio's recording: a run that never takes its clips keeps a bounded
// window of the newest ones, in the order they started.
#include <gtest/gtest.h>

#include <string>

#include "platform/Audio.h"
#include "platform/headless/RecordingAudioOutput.h"

namespace sg {
namespace {

TEST(RecordingAudio, KeepsABoundedWindowOfTheNewestClips) {
    RecordingAudioOutput audio;
    AudioSource source;
    AudioClip clip;
    constexpr std::size_t kPlayed = 5 * RecordingAudioOutput::kKeptClips + 123;
    for (std::size_t i = 0; i < kPlayed; ++i) {
        clip.name = std::to_string(i);
        audio.Play(source, clip);
        ASSERT_LE(audio.startedEffects.size(), 2 * RecordingAudioOutput::kKeptClips);
    }
    ASSERT_GE(audio.startedEffects.size(), RecordingAudioOutput::kKeptClips);
    for (std::size_t k = 0; k < audio.startedEffects.size(); ++k)
        ASSERT_EQ(audio.startedEffects[k], std::to_string(kPlayed - audio.startedEffects.size() + k));
}

TEST(RecordingAudio, BelowTheWindowEveryClipIsKept) {
    RecordingAudioOutput audio;
    AudioSource source;
    AudioClip clip;
    clip.name = "clipAttack";
    for (std::size_t i = 0; i < 2 * RecordingAudioOutput::kKeptClips - 1; ++i) audio.Play(source, clip);
    EXPECT_EQ(audio.startedEffects.size(), 2 * RecordingAudioOutput::kKeptClips - 1);
}

}  // namespace
}  // namespace sg
