// SPDX-License-Identifier: MIT
// The player's settings in force: loaded when the game starts, applied to the sound
// and the window at once, and saved at every change.
//
// The advertising choice is read before the scene exists (the game's ad services are
// made by it), so a change of it is saved now and takes effect at the next start.
#pragma once

#include "persistence/PlayerSettings.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace sg {

class CanvasUI;
class SceneObject;

class GameSettings final : public Behaviour<GameSettings> {
public:
    static constexpr std::int32_t kVolumeStep = 10;  // percent, a press of - or +

private:
    friend class Behaviour<GameSettings>;  // the base sees which hooks are filled
    void Start() override;                 // loads and applies

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;        // whose save files keep the settings beside the saves
    Ref<SceneObject> imgMuted;     // the mute mark, shown over every screen while muted

    [[nodiscard]] const PlayerSettings& Get() const noexcept { return settings_; }
    // The advertising this game runs with (the file's when it started).
    [[nodiscard]] AdsMode GetRunningAds() const noexcept { return runningAds_; }

    void ChangeMusicVolume(std::int32_t delta);  // kept within 0 .. 100
    void ChangeEffectsVolume(std::int32_t delta);
    void ToggleMute();
    void ToggleFullScreen();
    void ToggleAds();

    // The scene's settings, found by its object's name; none in a scene without them.
    [[nodiscard]] static GameSettings* Find(World& world);
    static constexpr const char* kObjectName = "gameSettings";

private:
    void Change(void (*edit)(PlayerSettings&, std::int32_t), std::int32_t value);
    void Apply();
    void Save();

    PlayerSettings settings_;
    AdsMode runningAds_ = PlayerSettings::kDefaultAds;
};

}  // namespace sg
