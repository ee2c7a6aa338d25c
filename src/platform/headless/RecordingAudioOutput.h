// The audio output of scripts and tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

namespace sg {

// Scripts and tests: plays nothing, remembers the effect clips started.
class RecordingAudioOutput final : public AudioOutput {
public:
    void Play(const AudioSource& source, const AudioClip& clip) override {
        if (source.category == AudioCategory::Effect) startedEffects.push_back(clip.name);
    }
    void Stop(const AudioSource&) override {}

    std::vector<std::string> startedEffects;
};

}  // namespace sg
