// SPDX-License-Identifier: MIT
// Loading, applying and saving the player's settings.
#include "menus/GameSettings.h"

#include <algorithm>

#include "battle/CanvasUI.h"
#include "persistence/SaveFiles.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

namespace {

// Percent becomes a gain from 0 to 1, 70 giving 0.7. Both sides are cast first, as whole-number
// division would turn every volume below the maximum into 0.
float Fraction(std::int32_t percent) {
    return static_cast<float>(percent) / static_cast<float>(PlayerSettings::kMaxVolume);
}

// The sum is clamped, so 95 + 10 gives 100; at an end the same value comes back, which Change
// takes as no change.
std::int32_t Stepped(std::int32_t volume, std::int32_t delta) {
    return std::clamp(volume + delta, 0, PlayerSettings::kMaxVolume);
}

}  // namespace

void GameSettings::Start() {
    if (canvasUI)
        if (SaveFiles* saves = canvasUI->GetSaveFiles()) {
            // When nothing could be loaded, settings_ keeps its defaults and the start goes on
            // with them.
            if (std::optional<PlayerSettings> loaded = saves->LoadSettings()) settings_ = *loaded;
            canvasUI->TellSaveTrouble();
        }
    // Copied once, here: ToggleAds later alters settings_.ads alone, so GetRunningAds keeps
    // telling the mode of this run.
    runningAds_ = settings_.ads;
    Apply();
}

void GameSettings::Apply() {
    World& world = GetWorld();
    AudioOutput& audio = world.GetAudio();
    audio.SetMuted(settings_.muted);
    audio.SetVolume(AudioCategory::Music, Fraction(settings_.musicVolume));
    audio.SetVolume(AudioCategory::Effect, Fraction(settings_.effectsVolume));
    // Apply runs after a volume change too, so the window is asked to switch only when its state
    // differs from the setting.
    if (world.GetApplication().IsFullScreen() != settings_.fullScreen)
        world.GetApplication().SetFullScreen(settings_.fullScreen);
    if (imgMuted) imgMuted->SetActive(settings_.muted);
}

void GameSettings::Save() {
    // Without the canvas or its save files a change still holds, but only for this run.
    if (!canvasUI) return;
    if (SaveFiles* saves = canvasUI->GetSaveFiles()) {
        saves->SaveSettings(settings_);
        canvasUI->TellSaveTrouble();
    }
}

// The edit is a plain function pointer, so the lambdas passed in capture nothing; a volume's step
// reaches them as `value`, and the toggles pass an unused 0.
void GameSettings::Change(void (*edit)(PlayerSettings&, std::int32_t), std::int32_t value) {
    const PlayerSettings before = settings_;
    edit(settings_, value);
    if (settings_ == before) return;  // a volume already at its end: nothing to write
    Apply();
    Save();
}

void GameSettings::ChangeMusicVolume(std::int32_t delta) {
    Change([](PlayerSettings& s, std::int32_t d) { s.musicVolume = Stepped(s.musicVolume, d); }, delta);
}

void GameSettings::ChangeEffectsVolume(std::int32_t delta) {
    Change([](PlayerSettings& s, std::int32_t d) { s.effectsVolume = Stepped(s.effectsVolume, d); }, delta);
}

void GameSettings::ToggleMute() {
    Change([](PlayerSettings& s, std::int32_t) { s.muted = !s.muted; }, 0);
}

void GameSettings::ToggleFullScreen() {
    Change([](PlayerSettings& s, std::int32_t) { s.fullScreen = !s.fullScreen; }, 0);
}

void GameSettings::ToggleAds() {
    Change([](PlayerSettings& s, std::int32_t) { s.ads = s.ads == AdsMode::Off ? AdsMode::Simulated : AdsMode::Off; }, 0);
}

GameSettings* GameSettings::Find(World& world) {
    SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<GameSettings>() : nullptr;
}

}  // namespace sg
