// SPDX-License-Identifier: MIT
// A small synthesizer for the scene's sounds: tones, noise, plucked strings, drums.
//
// Everything renders into float buffers at one sample rate and is turned into a
// 16-bit clip at the end. Noise comes from a seeded generator, so every run makes
// the same samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace sg::synth {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Linear attack, then an exponential fall to silence over the rest of the note.
struct Envelope {
    float attackSeconds = 0.005f;
    float decayPerSecond = 6.0f;  // e-folds per second after the attack
    float releaseSeconds = 0.02f; // fade at the very end, so no note ends in a click
};

struct Tone {
    float seconds = 0.2f;
    float startHz = 440.0f;
    float endHz = 440.0f;  // glides exponentially from start to end
    Wave wave = Wave::Sine;
    Envelope envelope;
    float gain = 0.5f;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the pitch
};

struct Noise {
    float seconds = 0.2f;
    float startCutoffHz = 4000.0f;  // one-pole low-pass, swept from start to end
    float endCutoffHz = 4000.0f;
    bool highPass = false;          // keep what the low-pass takes away instead
    Envelope envelope;
    float gain = 0.5f;
};

class Buffer {
public:
    explicit Buffer(float seconds);

    // Each adds into the buffer at `at` seconds; what runs past the end is cut, or, for
    // a loop, wraps around to the beginning.
    void Add(const Tone& tone, float at);
    void Add(const Noise& noise, float at, std::uint32_t seed);
    void AddPluck(float hz, float seconds, float at, float gain, float brightness = 0.5f);
    void AddSamples(const std::vector<float>& samples, float at, float gain);
    void SetWrap(bool wrap) noexcept { wrap_ = wrap; }

    [[nodiscard]] std::size_t Size() const noexcept { return samples_.size(); }
    [[nodiscard]] const std::vector<float>& Samples() const noexcept { return samples_; }

    // Scales the loudest sample to `peak` (of full scale) and makes the clip.
    [[nodiscard]] std::shared_ptr<const AudioClip> ToClip(std::string name, float peak) const;

private:
    std::vector<float> samples_;
    bool wrap_ = false;
};

// Renders a single tone or pluck on its own, for music that repeats its notes.
[[nodiscard]] std::vector<float> RenderTone(const Tone& tone);
[[nodiscard]] std::vector<float> RenderPluck(float hz, float seconds, float brightness);
[[nodiscard]] std::vector<float> RenderNoise(const Noise& noise, std::uint32_t seed);

[[nodiscard]] float MidiToHz(int note);

}  // namespace sg::synth
