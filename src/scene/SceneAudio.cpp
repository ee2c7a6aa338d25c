// SPDX-License-Identifier: MIT
// The scene's effect sounds, the shared clip cache, and the music manager's wiring.
#include "scene/SceneAudio.h"

#include <array>
#include <future>
#include <mutex>

#include "battle/CanvasUI.h"
#include "menus/MusicManager.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/Synth.h"

namespace sg {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::Noise;
using synth::Tone;
using synth::Wave;

constexpr float kEffectPeak = 0.7f;
constexpr float kMusicVolume = 0.55f;  // under the effects

// A low "bup-bow": a soft buzz that falls, short enough to repeat on every wrong tap.
std::shared_ptr<const AudioClip> MakeIncorrect() {
    Buffer out(0.3f);
    out.Add(Tone{0.09f, 330.0f, 330.0f, Wave::Square, {0.004f, 8.0f, 0.015f}, 0.5f}, 0.0f);
    out.Add(Tone{0.17f, 247.0f, 220.0f, Wave::Square, {0.004f, 7.0f, 0.04f}, 0.5f}, 0.1f);
    return out.ToClip("clipIncorrect", 0.55f);
}

// Swish, then the thud of the blade.
std::shared_ptr<const AudioClip> MakeAxeChop() {
    Buffer out(0.32f);
    out.Add(Noise{0.14f, 600.0f, 2600.0f, false, {0.08f, 10.0f, 0.02f}, 0.5f}, 0.0f, 11u);
    out.Add(Tone{0.16f, 150.0f, 55.0f, Wave::Sine, {0.002f, 18.0f, 0.03f}, 0.9f}, 0.12f);
    out.Add(Noise{0.06f, 2500.0f, 900.0f, false, {0.001f, 45.0f, 0.02f}, 0.6f}, 0.12f, 12u);
    return out.ToClip("clipAttack", kEffectPeak);
}

// The string's twang and the arrow leaving.
std::shared_ptr<const AudioClip> MakeBowShot() {
    Buffer out(0.36f);
    out.AddPluck(196.0f, 0.3f, 0.0f, 0.8f, 0.8f);
    out.Add(Tone{0.12f, 120.0f, 90.0f, Wave::Triangle, {0.002f, 25.0f, 0.02f}, 0.3f}, 0.0f);
    out.Add(Noise{0.16f, 5000.0f, 1500.0f, true, {0.02f, 14.0f, 0.03f}, 0.25f}, 0.03f, 21u);
    return out.ToClip("clipAttack", kEffectPeak);
}

// A quick high swish and a metallic ting.
std::shared_ptr<const AudioClip> MakeKnifeThrow() {
    Buffer out(0.28f);
    out.Add(Noise{0.09f, 3000.0f, 7000.0f, true, {0.03f, 20.0f, 0.02f}, 0.5f}, 0.0f, 31u);
    out.Add(Tone{0.18f, 2400.0f, 2400.0f, Wave::Sine, {0.001f, 22.0f, 0.03f}, 0.25f}, 0.08f);
    out.Add(Tone{0.14f, 3650.0f, 3650.0f, Wave::Sine, {0.001f, 30.0f, 0.03f}, 0.15f}, 0.08f);
    return out.ToClip("clipAttack", 0.6f);
}

// A crack and a short boom.
std::shared_ptr<const AudioClip> MakeRifleShot() {
    Buffer out(0.45f);
    out.Add(Noise{0.03f, 9000.0f, 9000.0f, false, {0.0005f, 40.0f, 0.005f}, 0.9f}, 0.0f, 41u);
    out.Add(Noise{0.4f, 3000.0f, 300.0f, false, {0.002f, 9.0f, 0.05f}, 0.7f}, 0.005f, 42u);
    out.Add(Tone{0.25f, 90.0f, 45.0f, Wave::Sine, {0.002f, 12.0f, 0.04f}, 0.8f}, 0.0f);
    return out.ToClip("clipAttack", 0.75f);
}

// A soft roar of flame with a few crackles.
std::shared_ptr<const AudioClip> MakeTorchSwing() {
    Buffer out(0.5f);
    out.Add(Noise{0.45f, 400.0f, 1400.0f, false, {0.09f, 6.0f, 0.08f}, 0.7f}, 0.0f, 51u);
    const std::array<float, 4> crackles{0.06f, 0.15f, 0.22f, 0.33f};
    std::uint32_t seed = 52u;
    for (float at : crackles) out.Add(Noise{0.012f, 6000.0f, 6000.0f, true, {0.0005f, 200.0f, 0.003f}, 0.5f}, at, ++seed);
    return out.ToClip("clipAttack", 0.6f);
}

// A falling cry at `hz`, then the thud of the body as the fall lands (about 0.7 s into
// the death clips).
std::shared_ptr<const AudioClip> MakeDeathCry(float hz, Wave voice, float breath) {
    constexpr float kThudAt = 0.68f;
    Buffer out(0.95f);
    out.Add(Tone{0.5f, hz, hz * 0.5f, voice, {0.03f, 3.0f, 0.12f}, 0.6f, 6.0f, 0.02f}, 0.0f);
    out.Add(Tone{0.5f, hz * 2.0f, hz, Wave::Sine, {0.03f, 5.0f, 0.12f}, 0.15f, 6.0f, 0.02f}, 0.0f);
    out.Add(Noise{0.4f, 1800.0f, 600.0f, false, {0.05f, 4.0f, 0.1f}, breath}, 0.0f, 91u);
    out.Add(Tone{0.22f, 110.0f, 45.0f, Wave::Sine, {0.002f, 14.0f, 0.04f}, 0.7f}, kThudAt);
    out.Add(Noise{0.12f, 900.0f, 250.0f, false, {0.001f, 25.0f, 0.03f}, 0.4f}, kThudAt, 92u);
    return out.ToClip("clipDead", 0.6f);
}

std::shared_ptr<const AudioClip> MakeDefenderDeath() { return MakeDeathCry(392.0f, Wave::Triangle, 0.1f); }
// A gruff "ugh", buzzing low.
std::shared_ptr<const AudioClip> MakeDefenderDeathDeep() { return MakeDeathCry(196.0f, Wave::Saw, 0.18f); }
// A high "ah!", clear.
std::shared_ptr<const AudioClip> MakeDefenderDeathHigh() { return MakeDeathCry(659.0f, Wave::Sine, 0.06f); }

// A whoosh as the flame takes, then the fuse's hiss crackling down.
std::shared_ptr<const AudioClip> MakeBarrelLit() {
    Buffer out(1.4f);
    out.Add(Noise{0.3f, 300.0f, 3200.0f, false, {0.12f, 5.0f, 0.05f}, 0.7f}, 0.0f, 101u);
    out.Add(Noise{1.2f, 5500.0f, 5500.0f, true, {0.05f, 0.6f, 0.15f}, 0.35f}, 0.15f, 102u);
    std::uint32_t seed = 103u;
    for (float at = 0.25f; at < 1.3f; at += 0.13f)
        out.Add(Noise{0.01f, 7000.0f, 7000.0f, true, {0.0005f, 200.0f, 0.003f}, 0.4f}, at, ++seed);
    return out.ToClip("barrelLit", 0.55f);
}

// Splintering wood: a knock and a few dry snaps.
std::shared_ptr<const AudioClip> MakeFenceBreak() {
    Buffer out(0.5f);
    out.Add(Tone{0.18f, 170.0f, 110.0f, Wave::Triangle, {0.002f, 16.0f, 0.03f}, 0.7f}, 0.0f);
    const std::array<float, 4> snaps{0.0f, 0.07f, 0.12f, 0.2f};
    std::uint32_t seed = 61u;
    for (float at : snaps) out.Add(Noise{0.05f, 2500.0f, 1200.0f, false, {0.001f, 50.0f, 0.01f}, 0.7f}, at, ++seed);
    return out.ToClip("clipDead", kEffectPeak);
}

// A small upward "pop".
std::shared_ptr<const AudioClip> MakeMushroomReady() {
    Buffer out(0.16f);
    out.Add(Tone{0.12f, 500.0f, 1100.0f, Wave::Sine, {0.003f, 18.0f, 0.03f}, 0.6f}, 0.0f);
    return out.ToClip("mushroomReady", 0.5f);
}

// Two bright rising notes, the reward.
std::shared_ptr<const AudioClip> MakeMushroomCollect() {
    Buffer out(0.42f);
    out.Add(Tone{0.1f, 1318.5f, 1318.5f, Wave::Sine, {0.002f, 10.0f, 0.02f}, 0.5f}, 0.0f);
    out.Add(Tone{0.1f, 2637.0f, 2637.0f, Wave::Sine, {0.002f, 20.0f, 0.02f}, 0.12f}, 0.0f);
    out.Add(Tone{0.32f, 1975.5f, 1975.5f, Wave::Sine, {0.002f, 8.0f, 0.05f}, 0.5f}, 0.08f);
    out.Add(Tone{0.32f, 3951.0f, 3951.0f, Wave::Sine, {0.002f, 14.0f, 0.05f}, 0.1f}, 0.08f);
    return out.ToClip("mushroomCollect", 0.6f);
}

// A deep boom whose roar darkens as it fades.
std::shared_ptr<const AudioClip> MakeExplosion() {
    Buffer out(1.4f);
    out.Add(Noise{1.35f, 3500.0f, 180.0f, false, {0.004f, 3.2f, 0.2f}, 1.0f}, 0.0f, 71u);
    out.Add(Tone{0.9f, 70.0f, 28.0f, Wave::Sine, {0.003f, 4.0f, 0.15f}, 0.9f}, 0.0f);
    return out.ToClip("explosion", 0.8f);
}

// A cannon's boom: lower and longer than the rifle, with a hollow ring.
std::shared_ptr<const AudioClip> MakeCannonFire() {
    Buffer out(0.9f);
    out.Add(Noise{0.05f, 6000.0f, 3000.0f, false, {0.001f, 30.0f, 0.01f}, 0.8f}, 0.0f, 81u);
    out.Add(Noise{0.8f, 1500.0f, 150.0f, false, {0.004f, 5.0f, 0.1f}, 0.8f}, 0.01f, 82u);
    out.Add(Tone{0.7f, 95.0f, 38.0f, Wave::Sine, {0.003f, 5.0f, 0.1f}, 1.0f}, 0.0f);
    out.Add(Tone{0.4f, 210.0f, 180.0f, Wave::Triangle, {0.01f, 8.0f, 0.08f}, 0.15f}, 0.02f);
    return out.ToClip("cannonFire", 0.8f);
}

using Maker = std::shared_ptr<const AudioClip> (*)();

// In the order of SceneSound.
constexpr std::array<Maker, 18> kMakers{
    MakeIncorrect,      MakeAxeChop,       MakeBowShot,       MakeKnifeThrow,     MakeRifleShot,
    MakeTorchSwing,     MakeDefenderDeath, MakeFenceBreak,    MakeMushroomReady,  MakeMushroomCollect,
    MakeExplosion,      MakeCannonFire,    music::ComposeMain, music::ComposeShop, music::ComposeBattle,
    MakeDefenderDeathDeep, MakeDefenderDeathHigh, MakeBarrelLit,
};
static_assert(kMakers.size() == static_cast<std::size_t>(SceneSound::BarrelLit) + 1);

// How many of each may sound at once, in the same order (0: any number). A crowd of one
// kind is heard as a few voices at most, the newest; the loops play one at a time anyway.
constexpr std::array<int, kMakers.size()> kVoiceLimits{
    1, 3, 3, 3, 2,  // incorrect; axe, bow, knife, rifle
    3, 3, 2, 2, 2,  // torch; deaths, fence; mushroom ready, collected
    2, 2, 0, 0, 0,  // explosion, cannon; the three loops
    3, 3, 2,        // deaths; barrel lit
};

std::shared_ptr<const AudioClip> Make(std::size_t index) {
    std::shared_ptr<const AudioClip> made = kMakers[index]();
    if (kVoiceLimits[index] == made->maxVoices) return made;
    auto limited = std::make_shared<AudioClip>(*made);
    limited->maxVoices = kVoiceLimits[index];
    return limited;
}

// One flag per clip, so that different clips can be made on different threads at once.
struct ClipCache {
    std::array<std::once_flag, kMakers.size()> made;
    std::array<std::shared_ptr<const AudioClip>, kMakers.size()> clips;
};

ClipCache& GetClipCache() {
    static ClipCache cache;
    return cache;
}

// A browser page has no threads to spare: there every clip is made in turn, on first use.
#ifdef __EMSCRIPTEN__
constexpr bool kComposeOnThreads = false;
#else
constexpr bool kComposeOnThreads = true;
#endif

// The three loops are most of the synthesis; each is made on a thread of its own.
void ComposeMusicSideBySide() {
    if constexpr (!kComposeOnThreads) return;
    static std::once_flag composed;
    std::call_once(composed, [] {
        auto shop = std::async(std::launch::async, [] { return GetSceneSound(SceneSound::MusicShop); });
        auto battle = std::async(std::launch::async, [] { return GetSceneSound(SceneSound::MusicBattle); });
        (void)GetSceneSound(SceneSound::MusicMain);
        shop.wait();
        battle.wait();
    });
}

}  // namespace

std::shared_ptr<const AudioClip> GetSceneSound(SceneSound sound) {
    ClipCache& cache = GetClipCache();
    const auto index = static_cast<std::size_t>(sound);
    std::call_once(cache.made[index], [&cache, index] { cache.clips[index] = Make(index); });
    return cache.clips[index];
}

void StartComposingSounds() {
    if constexpr (!kComposeOnThreads) return;
    // Kept until the process ends, whose exit then waits for the last notes.
    static std::future<void> composing = std::async(std::launch::async, [] {
        ComposeMusicSideBySide();
        for (std::size_t i = 0; i < kMakers.size(); ++i) (void)GetSceneSound(static_cast<SceneSound>(i));
    });
}

void BuildAudio(SceneBuild& build) {
    ComposeMusicSideBySide();
    build.canvasUI.clipIncorrect = GetSceneSound(SceneSound::Incorrect);

    SceneObject& object = build.world.CreateObject("MusicManager");
    AudioSource& source = object.Add<AudioSource>();
    source.loop = true;
    source.category = AudioCategory::Music;
    source.volume = kMusicVolume;
    MusicManager& music = object.Add<MusicManager>();
    music.audioSource = source;
    music.clipMain1 = GetSceneSound(SceneSound::MusicMain);
    music.clipShop1 = GetSceneSound(SceneSound::MusicShop);
    music.clipBattle1 = GetSceneSound(SceneSound::MusicBattle);
    build.canvasUI.musicManager = music;
}

}  // namespace sg
