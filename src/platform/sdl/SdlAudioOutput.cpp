// SPDX-License-Identifier: MIT
// The SDL2_mixer output: clips are converted once to the device's format and played
// as chunks; channels are handed out per source and reused when a source goes.
//
// The mixer adds the channels in 16 bits and clips whatever passes full scale, so the
// channels are mixed 12 dB down and the limiter, after the mix, brings the level back:
// only a mix four times over full scale would clip before the limiter sees it.
#include "platform/sdl/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "platform/VoiceLimit.h"

namespace sg {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkBytes = 1024;      // mixer buffer: about 6 ms at 44.1 kHz stereo
constexpr int kChannelsPerGrowth = 8;  // channels are added in steps as sources appear
constexpr int kHeadroomShift = 2;      // the mix runs at a quarter of the volumes ...
constexpr float kMakeUp = 4.0f;        // ... and is brought back up before the limiter

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem_ = std::string("no audio: ") + SDL_GetError();
        return;
    }
    subsystemUp_ = true;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kChunkBytes) != 0) {
        problem_ = std::string("no audio device: ") + Mix_GetError();
        return;
    }
    open_ = true;
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_MasterVolume(MIX_MAX_VOLUME >> kHeadroomShift);
    limiter_ = std::make_unique<AudioLimiter>(deviceRate_);
    Mix_SetPostMix(&SdlAudioOutput::LimitMix, this);
    allocatedChannels_ = Mix_AllocateChannels(0);
    for (int channel = allocatedChannels_ - 1; channel >= 0; --channel) freeChannels_.push_back(channel);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) FreeChunk(chunk);
        Mix_CloseAudio();
    }
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::FreeChunk(Chunk& chunk) {
    if (!chunk.chunk) return;
    for (int channel = 0; channel < allocatedChannels_; ++channel)
        if (Mix_GetChunk(channel) == chunk.chunk) Mix_HaltChannel(channel);
    Mix_FreeChunk(chunk.chunk);  // quick-loaded: frees the header, not our bytes
    chunk.chunk = nullptr;
}

Mix_Chunk* SdlAudioOutput::GetChunk(const AudioClip& clip) {
    Chunk& cached = chunks_[&clip];
    if (cached.chunk && cached.samples == clip.samples.data() && cached.sampleCount == clip.samples.size() &&
        cached.sampleRate == clip.sampleRate)
        return cached.chunk;
    FreeChunk(cached);
    cached.samples = clip.samples.data();
    cached.sampleCount = clip.samples.size();
    cached.sampleRate = clip.sampleRate;
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, deviceFormat_, static_cast<Uint8>(deviceChannels_),
                          deviceRate_) < 0)
        return nullptr;
    const std::size_t sourceBytes = clip.samples.size() * sizeof(std::int16_t);
    cvt.len = static_cast<int>(sourceBytes);
    cached.bytes.assign(sourceBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(cached.bytes.data(), clip.samples.data(), sourceBytes);
    cvt.buf = cached.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    cached.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    cached.chunk = Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size()));
    return cached.chunk;
}

SdlAudioOutput::Voice* SdlAudioOutput::GetVoice(const AudioSource& source) {
    if (auto found = voices_.find(&source); found != voices_.end()) return &found->second;
    if (freeChannels_.empty()) {
        const int before = allocatedChannels_;
        allocatedChannels_ = Mix_AllocateChannels(allocatedChannels_ + kChannelsPerGrowth);
        for (int channel = allocatedChannels_ - 1; channel >= before; --channel) freeChannels_.push_back(channel);
        if (freeChannels_.empty()) return nullptr;
    }
    Voice& voice = voices_[&source];
    voice.channel = freeChannels_.back();
    freeChannels_.pop_back();
    return &voice;
}

void SdlAudioOutput::Release(const AudioSource& source) {
    auto found = voices_.find(&source);
    if (found == voices_.end()) return;
    Mix_HaltChannel(found->second.channel);
    freeChannels_.push_back(found->second.channel);
    voices_.erase(found);
}

void SdlAudioOutput::ApplyVolume(const Voice& voice) const {
    const float volume = IsMuted() ? 0.0f : voice.volume * GetVolume(voice.category);
    Mix_Volume(voice.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::Play(const AudioSource& source, const AudioClip& clip) {
    if (!open_) return;
    Mix_Chunk* chunk = GetChunk(clip);
    MakeRoomFor(source, clip);
    Voice* voice = GetVoice(source);
    if (!voice) return;
    Mix_HaltChannel(voice->channel);  // Play restarts from the beginning
    if (!chunk) return;
    voice->clip = &clip;
    voice->startedAt = ++voicesStarted_;
    voice->volume = std::clamp(source.volume, 0.0f, 1.0f);
    voice->category = source.category;
    ApplyVolume(*voice);
    Mix_PlayChannel(voice->channel, chunk, source.loop ? -1 : 0);
}

void SdlAudioOutput::MakeRoomFor(const AudioSource& source, const AudioClip& clip) {
    if (clip.maxVoices <= 0) return;
    std::vector<SoundingVoice> sounding;
    std::vector<const AudioSource*> owners;
    for (const auto& [owner, voice] : voices_) {
        // The source's own voice restarts anyway; a finished one sounds no more.
        if (owner == &source || !voice.clip || !Mix_Playing(voice.channel)) continue;
        sounding.push_back({voice.clip, voice.startedAt});
        owners.push_back(owner);
    }
    if (const std::optional<std::size_t> givesWay = VoiceToGiveWay(sounding, &clip, clip.maxVoices))
        Release(*owners[*givesWay]);
}

void SdlAudioOutput::LimitMix(void* output, Uint8* stream, int bytes) {
    auto& self = *static_cast<SdlAudioOutput*>(output);
    if (self.deviceFormat_ != AUDIO_S16SYS || self.deviceChannels_ <= 0) return;
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(Sint16);
    thread_local std::vector<float> mix;
    mix.resize(count);
    for (std::size_t i = 0; i < count; ++i) mix[i] = static_cast<float>(samples[i]) * (kMakeUp / 32768.0f);
    self.limiter_->Process(mix.data(), count / static_cast<std::size_t>(self.deviceChannels_), self.deviceChannels_);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<Sint16>(std::clamp(std::lround(mix[i] * 32767.0f), -32768L, 32767L));
}

// A stopped source may be destroyed without a Forget, so it gives its channel back now.
void SdlAudioOutput::Stop(const AudioSource& source) {
    if (open_) Release(source);
}

void SdlAudioOutput::Forget(const AudioSource& source) {
    if (open_) Release(source);
}

void SdlAudioOutput::SetPaused(bool paused) {
    AudioOutput::SetPaused(paused);
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void SdlAudioOutput::SetMuted(bool muted) {
    AudioOutput::SetMuted(muted);
    for (const auto& [source, voice] : voices_) ApplyVolume(voice);
}

void SdlAudioOutput::SetVolume(AudioCategory category, float volume) {
    AudioOutput::SetVolume(category, volume);
    for (const auto& [source, voice] : voices_)
        if (voice.category == category) ApplyVolume(voice);
}

}  // namespace sg
