// SPDX-License-Identifier: MIT
// Audio through SDL2_mixer: every source plays on a channel of its own; the mix goes
// through a limiter, and each clip sounds on at most its own number of voices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "platform/Audio.h"
#include "platform/AudioLimiter.h"

namespace sg {

class SdlAudioOutput final : public AudioOutput {
public:
    // Opens the audio device; without one the game runs silent (GetProblem says why).
    SdlAudioOutput();
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    void Play(const AudioSource& source, const AudioClip& clip) override;
    void Stop(const AudioSource& source) override;
    void Forget(const AudioSource& source) override;
    void SetMuted(bool muted) override;
    void SetVolume(AudioCategory category, float volume) override;
    void SetPaused(bool paused) override;

    [[nodiscard]] bool IsOpen() const noexcept { return open_; }
    [[nodiscard]] const std::string& GetProblem() const noexcept { return problem_; }

private:
    // A clip in the device's format. The clip is identified by its address and its
    // samples' address, so a new clip at a freed clip's address is converted anew.
    struct Chunk {
        const std::int16_t* samples = nullptr;
        std::size_t sampleCount = 0;
        int sampleRate = 0;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    // A source's channel and the volume and category it was started with. Sources are
    // only keys: one may be gone without a word (the output hears of Play, Stop and
    // Forget only).
    struct Voice {
        int channel = -1;
        float volume = 1.0f;
        AudioCategory category = AudioCategory::Effect;
        const AudioClip* clip = nullptr;  // what it was started with
        std::uint64_t startedAt = 0;
    };

    Mix_Chunk* GetChunk(const AudioClip& clip);
    Voice* GetVoice(const AudioSource& source);
    void Release(const AudioSource& source);
    void ApplyVolume(const Voice& voice) const;
    void FreeChunk(Chunk& chunk);
    void MakeRoomFor(const AudioSource& source, const AudioClip& clip);  // the clip's voice limit
    static void LimitMix(void* output, Uint8* stream, int bytes);         // the mixer's thread

    bool open_ = false;
    bool subsystemUp_ = false;
    std::string problem_;
    int deviceRate_ = 0;
    Uint16 deviceFormat_ = 0;
    int deviceChannels_ = 0;
    int allocatedChannels_ = 0;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<const AudioSource*, Voice> voices_;
    std::vector<int> freeChannels_;
    std::uint64_t voicesStarted_ = 0;
    std::unique_ptr<AudioLimiter> limiter_;  // touched by the mixer's thread alone once open
};

}  // namespace sg
