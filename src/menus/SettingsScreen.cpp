// SPDX-License-Identifier: MIT
// The settings screen's buttons and what they show.
#include "menus/SettingsScreen.h"

#include <functional>
#include <string>

#include "battle/CanvasUI.h"
#include "menus/GameSettings.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

namespace {

// Turns clicks into changes of the settings or the progress, and draws the screen from the
// settings' current values rather than from what was clicked. Start binds every button to an
// action; the setting buttons change GameSettings and then call Refresh, which FrameStep also
// calls while the panel is active, so changes made elsewhere show up too. Resetting progress takes
// another path, straight to the controller's record and its save. The small helpers skip widgets
// that are not wired.
void SetCaption(const Ref<Button>& button, const std::string& text) {
    if (!button) return;
    if (Text* caption = button->GetCaption()) caption->text = text;
}

void ShowVolume(const Ref<Text>& label, const Ref<FillBar>& bar, std::int32_t percent) {
    if (label) label->text = std::to_string(percent) + "%";
    if (bar) bar->SetValue(static_cast<float>(percent), static_cast<float>(PlayerSettings::kMaxVolume));
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SettingsScreen::Start() {
    const Ref<SettingsScreen> self(*this);
    // Each handler keeps its own copy of the action and of the reference to the screen, and tests
    // that reference at click time.
    auto onClick = [self](const Ref<Button>& button, std::function<void(SettingsScreen&)> action) {
        if (button) button->onClick.Subscribe([self, action] {
                if (self) action(*self);
            });
    };
    // Makes a click action from a GameSettings method. The pointer is captured by value because
    // the action runs long after this call has returned. Refreshing at once shows the new state
    // without waiting for the next frame.
    auto edit = [](void (GameSettings::*change)()) {
        return [change](SettingsScreen& screen) {
            if (screen.settings) ((*screen.settings).*change)();
            screen.Refresh();
        };
    };
    // The same for methods that take an amount: the down buttons pass the step negated. No limit
    // is applied here.
    auto volume = [](void (GameSettings::*change)(std::int32_t), std::int32_t delta) {
        return [change, delta](SettingsScreen& screen) {
            if (screen.settings) ((*screen.settings).*change)(delta);
            screen.Refresh();
        };
    };
    onClick(btSettings, [](SettingsScreen& screen) { screen.Open(); });
    onClick(btHomeSettings, [](SettingsScreen& screen) { screen.Close(); });
    onClick(btMusicDown, volume(&GameSettings::ChangeMusicVolume, -GameSettings::kVolumeStep));
    onClick(btMusicUp, volume(&GameSettings::ChangeMusicVolume, GameSettings::kVolumeStep));
    onClick(btEffectsDown, volume(&GameSettings::ChangeEffectsVolume, -GameSettings::kVolumeStep));
    onClick(btEffectsUp, volume(&GameSettings::ChangeEffectsVolume, GameSettings::kVolumeStep));
    onClick(btSound, edit(&GameSettings::ToggleMute));
    onClick(btFullScreen, edit(&GameSettings::ToggleFullScreen));
    onClick(btAds, edit(&GameSettings::ToggleAds));
    // Only asks; nothing is erased until the YES handler below runs.
    onClick(btResetProgress, [](SettingsScreen& screen) { SetShown(screen.pnlResetQuestion, true); });
    onClick(btResetNo, [](SettingsScreen& screen) { SetShown(screen.pnlResetQuestion, false); });
    onClick(btResetYes, [](SettingsScreen& screen) {
        SetShown(screen.pnlResetQuestion, false);
        screen.ResetProgress();
    });
}

void SettingsScreen::FrameStep() {
    if (!pnlSettings || !pnlSettings->IsActive()) return;
    // The screen belongs to the main menu: a battle started under it (the developer
    // console can) takes the screen away.
    if (canvasUI && canvasUI->warType != EWarType::Pause) {
        // Hidden directly rather than through Close, which would also bring the main panel back
        // during the battle.
        pnlSettings->SetActive(false);
        return;
    }
    Refresh();
}

void SettingsScreen::Open() {
    if (canvasUI) canvasUI->ClosePanels();
    // The question and the "done" note are cleared before the panel appears, since a screen taken
    // away by a battle may have left them showing.
    SetShown(pnlResetQuestion, false);
    // The label is a Text while SetShown wants its object; a missing label becomes a null
    // reference, which SetShown ignores.
    SetShown(lblResetDone ? Ref<SceneObject>(lblResetDone->GetObject()) : nullptr, false);
    SetShown(pnlSettings, true);
    Refresh();
}

void SettingsScreen::Close() {
    SetShown(pnlSettings, false);
    // Back to the main screen as it was left: its music plays on.
    if (canvasUI) SetShown(canvasUI->pnlMain, true);
}

void SettingsScreen::ResetProgress() {
    if (!canvasUI) return;
    CanvasUI& ui = *canvasUI;
    // Only the finished level and the per-level results are cleared; the record's other fields are
    // saved as they were. Both must be cleared before Save, or the old progress would be written
    // again.
    ui.gameData.highestFinishedLevel = -1;
    ui.gameData.dicLevelInfo = {};
    ui.Save(ui.gameData);
    // The active level is a static of the controller and not part of the record, so it has to be
    // set back separately, as does the page of the level list.
    CanvasUI::activeLevel = 0;
    ui.currentPageIndex = 0;
    ui.SetPageButton(0);
    SetShown(lblResetDone ? Ref<SceneObject>(lblResetDone->GetObject()) : nullptr, true);
}

void SettingsScreen::Refresh() {
    if (!settings) return;
    const PlayerSettings& now = settings->Get();
    ShowVolume(lblMusic, barMusic, now.musicVolume);
    ShowVolume(lblEffects, barEffects, now.effectsVolume);
    SetCaption(btSound, now.muted ? "OFF (M)" : "ON (M)");
    SetCaption(btFullScreen, now.fullScreen ? "ON (F11)" : "OFF (F11)");
    // Every mode other than Off reads as "SIMULATED".
    SetCaption(btAds, now.ads == AdsMode::Off ? "OFF" : "SIMULATED");
    // Compares the choice with the mode this run uses: switching the ads once shows the note, and
    // switching back to the running mode empties it.
    if (lblAdsNote) lblAdsNote->text = now.ads == settings->GetRunningAds() ? "" : "from the next start";
}

// Null both when no object has the name and when that object carries no SettingsScreen.
const SettingsScreen* SettingsScreen::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<SettingsScreen>() : nullptr;
}

}  // namespace sg
