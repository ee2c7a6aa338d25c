// SPDX-License-Identifier: MIT
// The scene's synthesizer: oscillators, filtered noise and Karplus-Strong strings.
#include "scene/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sg::synth {

namespace {

// Turns short descriptions of notes and noises into samples and mixes them down to 16-bit clips. A
// sound begins as a silent Buffer of fixed length; its Add methods call the Render functions,
// which return a fresh vector, and AddSamples sums that into the buffer from a start time. ToClip
// comes last, since it scales by the loudest sum. SetWrap has to come before the adds it should
// affect. Filter, phase and noise state live in locals of each render, so equal arguments give
// equal samples.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr std::size_t kFilterUpdate = 16;  // samples between recomputed filter sweeps

// Rounds down and treats negative times as zero: 0.005 s is 110 samples. A negative start time
// therefore means the start of the buffer.
std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate); }

// Walks an envelope sample by sample: the attack ramp, then a fall by a constant factor.
class EnvelopeRun {
public:
    // Works out the fall per sample once, so Next needs a multiplication and no exp. At 6 e-folds
    // per second the factor is about 0.99973.
    EnvelopeRun(const Envelope& envelope, std::size_t count)
        : attack_(SampleCount(envelope.attackSeconds)),
          release_(SampleCount(envelope.releaseSeconds)),
          count_(count),
          fall_(std::exp(-envelope.decayPerSecond / static_cast<float>(kSampleRate))) {}

    // Call it at most count times, once per sample: past that, the unsigned `left` wraps and the
    // end fade is lost. A zero attack or release skips its branch, so neither division meets a
    // zero.
    float Next() {
        float level = 1.0f;
        if (index_ < attack_) {
            level = static_cast<float>(index_) / static_cast<float>(attack_);
        } else {
            level = decayed_;
            decayed_ *= fall_;
        }
        // The fade multiplies whatever level the attack or decay gave, so it also works on notes
        // shorter than the release, which then start below full level.
        const std::size_t left = count_ - index_;
        if (left < release_) level *= static_cast<float>(left) / static_cast<float>(release_);
        ++index_;
        return level;
    }

private:
    std::size_t attack_;
    std::size_t release_;
    std::size_t count_;
    float fall_;
    float decayed_ = 1.0f;
    std::size_t index_ = 0;
};

// xorshift32: small, fast, and the same everywhere.
float NextNoise(std::uint32_t& state) {
    // A state of zero would stay zero and give a constant -1, so callers must pass a nonzero
    // state.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

// Share of the gap to the input that a one-pole filter closes per sample: about 0.68 at 4000 Hz,
// nearing 1 as the cutoff rises.
float LowPassCoefficient(float cutoffHz) { return 1.0f - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

// A sine by table: a tenth of the cost of std::sin, and clean enough for 16-bit sound.
class SineTable {
public:
    static constexpr std::size_t kSize = 4096;
    // Fills one entry beyond the cycle, so At can read index + 1 for a phase just under 1 without
    // wrapping.
    SineTable() {
        for (std::size_t i = 0; i <= kSize; ++i) values_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    [[nodiscard]] float At(float phase) const {  // phase in [0, 1)
        const float position = phase * kSize;
        const auto index = static_cast<std::size_t>(position);
        const float share = position - static_cast<float>(index);
        return values_[index] + share * (values_[index + 1] - values_[index]);
    }

private:
    std::array<float, kSize + 1> values_{};
};

// Filled during static initialization, so sounds should not be rendered from another file's static
// initializers, which may run earlier.
const SineTable kSineTable;

float Sine(float phase) { return kSineTable.At(phase); }

float Oscillator(Wave wave, float phase) {  // phase in [0, 1)
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

}  // namespace

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz. Dividing as float keeps the
// single semitones.
float MidiToHz(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

std::vector<float> RenderTone(const Tone& tone) {
    const std::size_t count = SampleCount(tone.seconds);
    std::vector<float> out(count);
    const float ratio = tone.endHz / tone.startHz;
    // Hard-edged waves are softened by a low-pass a few harmonics up.
    const bool soften = tone.wave == Wave::Square || tone.wave == Wave::Saw;
    // A constant factor per sample makes the glide even in pitch: 440 to 220 Hz passes about 311
    // Hz halfway. Both frequencies must be positive, and the max guards the division for an empty
    // note.
    const float glide = std::pow(ratio, 1.0f / static_cast<float>(std::max<std::size_t>(1, count)));
    float glidingHz = tone.startHz;
    const float vibratoStep = tone.vibratoHz / kSampleRate;
    float vibratoPhase = 0.0f;
    float phase = 0.0f;
    float smooth = 0.0f;
    float softening = LowPassCoefficient(std::min(tone.startHz * 6.0f, 9000.0f));
    EnvelopeRun envelope(tone.envelope, count);
    for (std::size_t i = 0; i < count; ++i) {
        float hz = glidingHz;
        glidingHz *= glide;
        if (tone.vibratoDepth > 0.0f) {
            hz *= 1.0f + tone.vibratoDepth * Sine(vibratoPhase);
            vibratoPhase += vibratoStep;
            if (vibratoPhase >= 1.0f) vibratoPhase -= 1.0f;
        }
        float value = Oscillator(tone.wave, phase);
        if (soften) {
            // Follows the gliding, vibrating pitch, capped at 9000 Hz to stay under half the
            // sample rate. Refreshing every 16 samples saves most of the exp calls.
            if (i % kFilterUpdate == 0) softening = LowPassCoefficient(std::min(hz * 6.0f, 9000.0f));
            smooth += softening * (value - smooth);
            value = smooth;
        }
        out[i] = value * envelope.Next() * tone.gain;
        // Adding up phase, instead of computing it from time, keeps the wave continuous while the
        // pitch moves. One subtraction is enough as long as hz stays below the sample rate.
        phase += hz / kSampleRate;
        if (phase >= 1.0f) phase -= 1.0f;
    }
    return out;
}

std::vector<float> RenderPluck(float hz, float seconds, float brightness) {
    const std::size_t count = SampleCount(seconds);
    std::vector<float> out(count);
    // The string's length in whole samples: 440 Hz gives 50. At least 2 keeps the modulo valid and
    // gives the average two different slots.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / hz));
    std::vector<float> line(period);
    // Seeded from the pitch, so a repeated note gets the identical noise burst.
    std::uint32_t seed = 0x9E3779B9u ^ static_cast<std::uint32_t>(hz * 16.0f);
    float smooth = 0.0f;
    const float pickFilter = 0.15f + 0.85f * std::clamp(brightness, 0.0f, 1.0f);
    for (float& sample : line) {
        smooth += pickFilter * (NextNoise(seed) - smooth);
        sample = smooth;
    }
    // Loss per pass so the string has died away by the end of the note.
    const float passes = seconds * hz;
    // After all passes the loss amounts to 0.001. At 440 Hz for one second that is 440 passes of
    // about 0.984 each.
    const float loss = std::pow(0.001f, 1.0f / std::max(1.0f, passes));
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = i % period;
        const std::size_t next = (at + 1) % period;
        const float value = line[at];
        // Averages this sample with the one played next, which dulls the string as it rings. At
        // the last slot, next is 0, already rewritten in this pass with just that following
        // sample.
        line[at] = loss * 0.5f * (value + line[next]);
        const float left = static_cast<float>(count - i) / kSampleRate;
        out[i] = value * std::min(1.0f, left / 0.02f);
    }
    return out;
}

std::vector<float> RenderNoise(const Noise& noise, std::uint32_t seed) {
    const std::size_t count = SampleCount(noise.seconds);
    std::vector<float> out(count);
    // Zero would lock the generator, so it is replaced by 1.
    std::uint32_t state = seed ? seed : 1u;
    const float ratio = noise.endCutoffHz / noise.startCutoffHz;
    const float sweep = std::pow(ratio, 1.0f / static_cast<float>(std::max<std::size_t>(1, count)));
    float cutoff = noise.startCutoffHz;
    float coefficient = LowPassCoefficient(cutoff);
    float low = 0.0f;
    EnvelopeRun envelope(noise.envelope, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kFilterUpdate == 0) coefficient = LowPassCoefficient(cutoff);
        cutoff *= sweep;
        const float white = NextNoise(state);
        low += coefficient * (white - low);
        out[i] = (noise.highPass ? white - low : low) * envelope.Next() * noise.gain;
    }
    return out;
}

Buffer::Buffer(float seconds) : samples_(SampleCount(seconds), 0.0f) {}

// Sums without limiting, as ToClip rescales later. The empty check must precede the modulo. In a
// one-second loop, a start at 1.5 s lands at sample 11025.
void Buffer::AddSamples(const std::vector<float>& samples, float at, float gain) {
    const std::size_t size = samples_.size();
    std::size_t target = SampleCount(at);
    if (size == 0) return;
    if (wrap_) target %= size;
    else if (target >= size) return;
    for (std::size_t i = 0; i < samples.size(); ++i, ++target) {
        if (target == size) {
            if (!wrap_) return;
            target = 0;  // a loop: what rings past the end sounds again at the start
        }
        samples_[target] += samples[i] * gain;
    }
}

// Gain 1 because RenderTone has already applied the tone's own gain; a pluck has none and passes
// it here.
void Buffer::Add(const Tone& tone, float at) { AddSamples(RenderTone(tone), at, 1.0f); }

void Buffer::AddPluck(float hz, float seconds, float at, float gain, float brightness) {
    AddSamples(RenderPluck(hz, seconds, brightness), at, gain);
}

void Buffer::Add(const Noise& noise, float at, std::uint32_t seed) { AddSamples(RenderNoise(noise, seed), at, 1.0f); }

std::shared_ptr<const AudioClip> Buffer::ToClip(std::string name, float peak) const {
    float loudest = 0.0f;
    for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
    // An entirely silent buffer gets scale 0, avoiding a division by zero. With peak 0.8 and a
    // loudest sample of 2.0, the scale is about 13107 and that sample becomes 26214.
    const float scale = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = kSampleRate;
    clip->samples.reserve(samples_.size());
    for (float sample : samples_) {
        const float value = std::clamp(sample * scale, -32767.0f, 32767.0f);
        // The cast cuts toward zero, so half a step away from zero first makes it round to
        // nearest. The clamp keeps 32767.5 from exceeding 16 bits once cut.
        clip->samples.push_back(static_cast<std::int16_t>(value + (value < 0.0f ? -0.5f : 0.5f)));
    }
    return clip;
}

}  // namespace sg::synth
