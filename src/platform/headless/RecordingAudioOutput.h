// SPDX-License-Identifier: MIT
// The audio output of scripts and tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace sg {

// Scripts and tests: plays nothing, remembers the effect clips started. A run that
// never takes them (a script without dumps, for hours) keeps only the newest ones.
class RecordingAudioOutput final : public AudioOutput {
public:
    static constexpr std::size_t kKeptClips = 10'000;  // at least this many of the newest are kept

    void Play(const AudioSource& source, const AudioClip& clip) override {
        if (source.category != AudioCategory::Effect) return;
        if (startedEffects.size() >= 2 * kKeptClips)
            startedEffects.erase(startedEffects.begin(), startedEffects.end() - static_cast<std::ptrdiff_t>(kKeptClips));
        startedEffects.push_back(clip.name);
    }
    void Stop(const AudioSource&) override {}

    std::vector<std::string> startedEffects;
};

}  // namespace sg
