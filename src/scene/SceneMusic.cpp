// SPDX-License-Identifier: MIT
// The three music loops: a calm main theme, a bouncy shop tune and a driving battle
// track, each eight bars that wrap seamlessly (notes ringing past the end sound again
// at the start).
//
// Every distinct note is rendered once and mixed in as often as the score repeats it,
// which keeps all three loops to a few milliseconds of work.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "scene/SceneAudio.h"
#include "scene/Synth.h"

namespace sg::music {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Noise;
using synth::Tone;
using synth::Wave;

// Three composers turn chord tables and melody lists into finished clips, each through a Score of
// its own, so nothing is shared between the tunes. A composer walks the bars, placing
// accompaniment and drums at beats counted from the start of the loop, then lays the melody over
// them and calls Finish last. Score turns beats into seconds as it mixes, and takes pitched notes
// from a cache filled on first use. The chord tables hold one entry per bar, so changing the bar
// count means changing them and the melodies too.
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr float kMusicPeak = 0.6f;

// Names a recipe in Score::Rendered and is part of the cache key, so the same pitch and length in
// two voices are two renders.
enum class Voice { Pluck, Lead, Bass, Marimba, Pad, SoftSaw };

class Score {
public:
    // The tempo must be above zero, since it is a divisor. At 100 beats per minute a beat is 60 /
    // 100 = 0.6 s and the 32 beats fill 19.2 s. beat_ has to stay declared before out_, because
    // members are initialised in declaration order and the buffer's length is computed from it.
    explicit Score(float beatsPerMinute)
        : beat_(60.0f / beatsPerMinute),
          out_(beat_ * static_cast<float>(kBars * kBeatsPerBar)),
          kick_(synth::RenderTone(Tone{0.24f, 130.0f, 45.0f, Wave::Sine, {0.002f, 14.0f, 0.03f}, 1.0f})),
          snare_(synth::RenderNoise(Noise{0.16f, 6000.0f, 2500.0f, false, {0.001f, 22.0f, 0.03f}, 1.0f}, 1001u)),
          hat_(synth::RenderNoise(Noise{0.045f, 7000.0f, 7000.0f, true, {0.0005f, 70.0f, 0.01f}, 1.0f}, 1002u)) {
        // Set before anything is mixed. The main theme's last plucked note starts at beat 31.5 and
        // lasts 1.5 beats, so its final beat belongs at the start of the loop.
        out_.SetWrap(true);
        const std::vector<float> body = synth::RenderTone(Tone{0.08f, 200.0f, 170.0f, Wave::Triangle, {0.001f, 30.0f, 0.02f}, 0.5f});
        // Gives the snare a short pitched body under its noise. The body is asked for 0.08 s
        // against the noise's 0.16 s, so only the front is thickened; the double bound keeps the
        // sum inside both vectors whichever is longer.
        for (std::size_t i = 0; i < body.size() && i < snare_.size(); ++i) snare_[i] += body[i];
    }

    [[nodiscard]] float Beat() const noexcept { return beat_; }

    // A note of `voice` at `beat` (from the start of the loop) lasting `beats`.
    void Note(Voice voice, int midi, float beat, float beats, float gain) {
        // Gain is applied while mixing, not while rendering, so loud and soft uses of a note share
        // one render.
        out_.AddSamples(Rendered(voice, midi, beats), beat * beat_, gain);
    }
    // The drums: each is rendered once and struck again wherever the score asks.
    void Kick(float beat, float gain) { out_.AddSamples(kick_, beat * beat_, gain); }
    void Snare(float beat, float gain) { out_.AddSamples(snare_, beat * beat_, gain); }
    void Hat(float beat, float gain) { out_.AddSamples(hat_, beat * beat_, gain); }

    [[nodiscard]] std::shared_ptr<const AudioClip> Finish(std::string name) const { return out_.ToClip(std::move(name), kMusicPeak); }

private:
    // The reference points into cache_. Map entries do not move when others are added, so it stays
    // valid as long as the Score.
    const std::vector<float>& Rendered(Voice voice, int midi, float beats) {
        // The length can be keyed in beats because the tempo never changes within a Score. Floats
        // are compared exactly, so 0.5 and a computed near-0.5 would be rendered separately.
        const auto key = std::make_tuple(voice, midi, beats);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        const float hz = synth::MidiToHz(midi);
        const float seconds = beats * beat_;
        std::vector<float> samples;
        // Each voice has a case and there is no default: a new voice without one would leave
        // samples empty, and that empty result would be cached.
        switch (voice) {
            case Voice::Pluck: samples = synth::RenderPluck(hz, seconds, 0.45f); break;
            case Voice::Lead:
                samples = synth::RenderTone(Tone{seconds, hz, hz, Wave::Triangle, {0.04f, 1.2f, 0.08f}, 1.0f, 5.0f, 0.006f});
                break;
            case Voice::Bass: samples = synth::RenderTone(Tone{seconds, hz, hz, Wave::Triangle, {0.01f, 2.5f, 0.05f}, 1.0f}); break;
            case Voice::Marimba: {
                samples = synth::RenderTone(Tone{seconds, hz, hz, Wave::Sine, {0.002f, 7.0f, 0.03f}, 1.0f});
                // A quieter partial two octaves up, with its own envelope, laid over the
                // fundamental. Both renders must have the same length, since the loop below is
                // bounded by samples alone; passing the same seconds to both keeps them level.
                const std::vector<float> bar = synth::RenderTone(Tone{seconds, hz * 4.0f, hz * 4.0f, Wave::Sine, {0.001f, 30.0f, 0.02f}, 0.2f});
                for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += bar[i];
                break;
            }
            case Voice::Pad: samples = synth::RenderTone(Tone{seconds, hz, hz, Wave::Triangle, {0.3f, 0.5f, 0.3f}, 1.0f, 4.0f, 0.003f}); break;
            case Voice::SoftSaw: samples = synth::RenderTone(Tone{seconds, hz, hz, Wave::Saw, {0.005f, 5.0f, 0.03f}, 1.0f}); break;
        }
        return cache_.emplace(key, std::move(samples)).first->second;
    }
    float beat_;
    Buffer out_;
    std::vector<float> kick_;
    std::vector<float> snare_;
    std::vector<float> hat_;
    // Keyed by voice, MIDI number and length in beats.
    std::map<std::tuple<Voice, int, float>, std::vector<float>> cache_;
};

struct Chord {
    int root;                // bass note
    std::array<int, 3> tones;
};

struct MelodyNote {
    int midi;  // 0: a rest
    float beats;
};

// Plays the notes end to end from beat 0. Rests sound nothing but still move the position on. The
// lengths should add up to 32 beats, as they do in the three tunes here; nothing checks this.
void PlayMelody(Score& score, Voice voice, const std::vector<MelodyNote>& melody, float gain) {
    float at = 0.0f;
    for (const MelodyNote& note : melody) {
        if (note.midi != 0) score.Note(voice, note.midi, at, note.beats, gain);
        at += note.beats;
    }
}

}  // namespace

std::shared_ptr<const AudioClip> ComposeMain() {
    Score score(100.0f);
    // C, Am, F, G, C, Em, F, G: an easy walk that always comes home.
    const std::array<Chord, kBars> chords{{{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {53, 57, 60}}, {43, {55, 59, 62}},
                                           {48, {60, 64, 67}}, {40, {52, 55, 59}}, {41, {53, 57, 60}}, {43, {55, 59, 62}}}};
    const std::array<int, 8> arpeggio{0, 1, 2, 3, 2, 1, 2, 1};  // 3: the root an octave up
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const float start = static_cast<float>(bar * kBeatsPerBar);
        for (std::size_t step = 0; step < arpeggio.size(); ++step) {
            const int index = arpeggio[step];
            // Over the first C chord this gives 60, 64, 67, 72, 67, 64, 67, 64.
            const int midi = index == 3 ? chord.tones[0] + 12 : chord.tones[static_cast<std::size_t>(index)];
            // Steps are half a beat apart but last 1.5 beats, so up to three notes ring together
            // and the broken chord blends.
            score.Note(Voice::Pluck, midi, start + 0.5f * static_cast<float>(step), 1.5f, 0.32f);
        }
        score.Note(Voice::Bass, chord.root, start, 2.0f, 0.38f);
        // Seven semitones up is the fifth: the bar on 48 moves to 55 for its second half.
        score.Note(Voice::Bass, chord.root + 7, start + 2.0f, 2.0f, 0.3f);
    }
    PlayMelody(score, Voice::Lead,
               {{76, 1}, {79, 1}, {81, 2}, {79, 1}, {76, 1}, {72, 2}, {72, 1}, {74, 1}, {76, 2}, {74, 3}, {0, 1},
                {76, 1}, {79, 1}, {84, 2}, {83, 1}, {79, 1}, {76, 2}, {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 2}, {71, 2}},
               0.22f);
    return score.Finish("clipMain1");
}

std::shared_ptr<const AudioClip> ComposeShop() {
    Score score(120.0f);
    // F, Bb, C, F, Dm, Bb, C, C: bright and bouncy, a market tune.
    const std::array<Chord, kBars> chords{{{41, {65, 69, 72}}, {46, {65, 70, 74}}, {48, {64, 67, 72}}, {41, {65, 69, 72}},
                                           {50, {65, 69, 74}}, {46, {65, 70, 74}}, {48, {64, 67, 72}}, {48, {64, 67, 70}}}};
    // Eighths with a skip: the rests on the "and" of 2 and of 4 give the bounce.
    const std::array<int, 8> pattern{0, 2, 1, -1, 0, 2, 1, -1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const float start = static_cast<float>(bar * kBeatsPerBar);
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            // Must come before the lookup: -1 cast to an unsigned index would point far outside
            // the chord.
            if (pattern[step] < 0) continue;
            score.Note(Voice::Marimba, chord.tones[static_cast<std::size_t>(pattern[step])], start + 0.5f * static_cast<float>(step),
                       0.75f, 0.3f);
        }
        score.Note(Voice::Pluck, chord.root, start, 1.0f, 0.45f);
        score.Note(Voice::Pluck, chord.root + 7, start + 2.0f, 1.0f, 0.4f);
        // The hats fall on the half beats, 0.5 to 3.5, so two of them sound in the gaps the
        // pattern leaves at 1.5 and 3.5.
        for (int beat = 0; beat < kBeatsPerBar; ++beat) score.Hat(start + static_cast<float>(beat) + 0.5f, 0.06f);
    }
    PlayMelody(score, Voice::Marimba,
               {{84, 1.5f}, {81, 0.5f}, {84, 1}, {0, 1}, {86, 1.5f}, {82, 0.5f}, {86, 1}, {0, 1},
                {84, 0.5f}, {86, 0.5f}, {84, 0.5f}, {81, 0.5f}, {79, 1}, {0, 1}, {77, 1.5f}, {81, 0.5f}, {84, 2},
                {86, 1}, {84, 1}, {81, 1}, {77, 1}, {82, 1}, {81, 1}, {79, 1}, {77, 1},
                {79, 1.5f}, {81, 0.5f}, {79, 1}, {76, 1}, {79, 2}, {0, 2}},
               0.28f);
    return score.Finish("clipShop1");
}

std::shared_ptr<const AudioClip> ComposeBattle() {
    Score score(132.0f);
    // Dm, Bb, C, A, Dm, Bb, Gm, A: minor and pushing forward, but not harsh.
    const std::array<Chord, kBars> chords{{{38, {62, 65, 69}}, {34, {58, 62, 65}}, {36, {60, 64, 67}}, {33, {57, 61, 64}},
                                           {38, {62, 65, 69}}, {34, {58, 62, 65}}, {31, {55, 58, 62}}, {33, {57, 61, 64}}}};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const float start = static_cast<float>(bar * kBeatsPerBar);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = start + 0.5f * static_cast<float>(eighth);
            // A note of 0.45 in a slot of 0.5 beats leaves a small gap, so the repeated root is
            // heard as separate strokes. The seventh eighth, on beat 3 counted from 0, jumps an
            // octave: 38 becomes 50.
            score.Note(Voice::SoftSaw, eighth == 6 ? chord.root + 12 : chord.root, at, 0.45f, 0.28f);
            // Even eighths lie on the beat and are struck harder than the ones between.
            score.Hat(at, eighth % 2 == 0 ? 0.07f : 0.045f);
        }
        score.Kick(start, 0.7f);
        score.Kick(start + 2.0f, 0.7f);
        // A softer extra kick half a beat after the second one, pushing towards the snare on 3.
        score.Kick(start + 2.5f, 0.45f);
        score.Snare(start + 1.0f, 0.3f);
        score.Snare(start + 3.0f, 0.3f);
        // Three tones held for the whole bar, each kept quiet because they sound together.
        for (int tone : chord.tones) score.Note(Voice::Pad, tone, start, 4.0f, 0.09f);
    }
    // The call in bars 1-4, the answer in bars 5-8.
    PlayMelody(score, Voice::Lead,
               {{74, 0.5f}, {0, 0.5f}, {72, 0.5f}, {74, 0.5f}, {77, 1}, {76, 0.5f}, {74, 0.5f},
                {70, 1.5f}, {69, 0.5f}, {70, 1}, {0, 1},
                {72, 0.5f}, {0, 0.5f}, {72, 0.5f}, {74, 0.5f}, {76, 1}, {79, 0.5f}, {76, 0.5f},
                {73, 3}, {0, 1},
                {81, 0.5f}, {0, 0.5f}, {79, 0.5f}, {77, 0.5f}, {76, 1}, {74, 1},
                {77, 1.5f}, {76, 0.5f}, {74, 1}, {0, 1},
                {70, 0.5f}, {72, 0.5f}, {74, 0.5f}, {70, 0.5f}, {79, 1}, {77, 1},
                {76, 2}, {73, 1}, {0, 1}},
               0.2f);
    return score.Finish("clipBattle1");
}

}  // namespace sg::music
