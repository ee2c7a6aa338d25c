// SPDX-License-Identifier: MIT
// Audio clips made by the scene, the sources that play them, and the output behind them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace sg {

// Mono 16-bit PCM.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    int maxVoices = 0;  // of this clip sounding at once; 0: any number
};

enum class AudioCategory { Effect, Music };
inline constexpr std::size_t kAudioCategoryCount = 2;

class AudioSource final : public EngineComponent<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    AudioCategory category = AudioCategory::Effect;

    void Play();  // restarts the clip from its beginning
    void Stop();
    [[nodiscard]] bool IsPlaying() const noexcept { return playing_; }
    // The clip last started and not stopped since (loops count as playing).
    [[nodiscard]] std::shared_ptr<const AudioClip> GetPlayingClip() const { return playing_ ? playingClip_ : nullptr; }

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

private:
    bool playing_ = false;
    std::shared_ptr<const AudioClip> playingClip_;
};

// The backend that makes sources heard; every source plays on a channel of its own.
// A source is heard at its own volume times its category's, or not at all when muted.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const AudioSource& source, const AudioClip& clip) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void Forget(const AudioSource& source) { Stop(source); }  // the source is gone
    virtual void SetMuted(bool muted) { muted_ = muted; }
    [[nodiscard]] bool IsMuted() const noexcept { return muted_; }
    // From 0 to 1; also for what already plays.
    virtual void SetVolume(AudioCategory category, float volume);
    [[nodiscard]] float GetVolume(AudioCategory category) const noexcept {
        return volumes_[static_cast<std::size_t>(category)];
    }
    // What plays stops where it is and goes on from there when resumed; a clip started
    // meanwhile is heard at once.
    virtual void SetPaused(bool paused) { paused_ = paused; }
    [[nodiscard]] bool IsPaused() const noexcept { return paused_; }

private:
    bool muted_ = false;
    bool paused_ = false;
    std::array<float, kAudioCategoryCount> volumes_{1.0f, 1.0f};
};

}  // namespace sg
