// SPDX-License-Identifier: MIT
// Audio sources forward to the world's audio output.
#include "platform/Audio.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

AudioSource::AudioSource(const AudioSource& other)
    : EngineComponent(other), clip(other.clip), loop(other.loop), volume(other.volume), category(other.category) {}

AudioSource::~AudioSource() {
    if (playing_ && IsAttached()) GetWorld().GetAudio().Forget(*this);
}

void AudioSource::Play() {
    // Whatever this source played before stops, even when the new clip is none.
    if (playing_) GetWorld().GetAudio().Stop(*this);
    playing_ = false;
    if (!clip) return;  // an unset clip is silent
    playing_ = true;
    playingClip_ = clip;
    GetWorld().GetAudio().Play(*this, *clip);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    GetWorld().GetAudio().Stop(*this);
}

void AudioOutput::SetVolume(AudioCategory category, float volume) {
    volumes_[static_cast<std::size_t>(category)] = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace sg
