// SPDX-License-Identifier: MIT
// The settings screen, opened from the main screen: the volumes of music and effects,
// the sound switch, full screen, the advertising, and a reset of progress that asks
// first. Every change goes through GameSettings, which applies and saves it.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class GameSettings;
class World;

class SettingsScreen final : public Behaviour<SettingsScreen> {
private:
    friend class Behaviour<SettingsScreen>;  // the base sees which hooks are filled
    void Start() override;      // attaches the buttons
    void FrameStep() override;  // keeps the captions true (M and F11 change settings too)

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<GameSettings> settings;
    Ref<SceneObject> pnlSettings;
    Ref<Button> btSettings;  // on the main screen
    Ref<Button> btHomeSettings;
    Ref<Button> btMusicDown;
    Ref<Button> btMusicUp;
    Ref<Button> btEffectsDown;
    Ref<Button> btEffectsUp;
    Ref<FillBar> barMusic;
    Ref<FillBar> barEffects;
    Ref<Text> lblMusic;    // "80%"
    Ref<Text> lblEffects;
    Ref<Button> btSound;   // the captions of these three say what is in force
    Ref<Button> btFullScreen;
    Ref<Button> btAds;
    Ref<Text> lblAdsNote;  // when the choice differs from what this game runs with
    Ref<Button> btResetProgress;
    Ref<SceneObject> pnlResetQuestion;  // over the screen, blocking it until answered
    Ref<Button> btResetYes;
    Ref<Button> btResetNo;
    Ref<Text> lblResetDone;  // shown once progress has been reset, until the screen closes

    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return pnlSettings && pnlSettings->IsActiveInTree(); }
    // Every level and star forgotten, the campaign back at its first level. The ad
    // pacing and the settings stay.
    void ResetProgress();

    // The scene's settings screen, found by its object's name; none in a scene without one.
    [[nodiscard]] static const SettingsScreen* Find(const World& world);
    static constexpr const char* kObjectName = "settingsScreen";

private:
    void Refresh();
};

}  // namespace sg
