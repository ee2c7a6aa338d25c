// SPDX-License-Identifier: MIT
// Building the dump: the game's own names for everything it shows.
#include "app/Dump.h"

#include <cstdlib>

#include "ads/AdsScript.h"
#include "app/FloatText.h"
#include "app/GameSession.h"
#include "battle/ButtonS.h"
#include "battle/CubeS.h"
#include "battle/CanvasUI.h"
#include "battle/RemoveTool.h"
#include "battle/SimpleBarWave.h"
#include "battle/UnitCatalogue.h"
#include "cannons/Cannon.h"
#include "cannons/CannonGun.h"
#include "menus/BtLevel.h"
#include "menus/CellHighlight.h"
#include "menus/FirstLevelHints.h"
#include "menus/FocusNavigator.h"
#include "menus/GameSettings.h"
#include "menus/GiftPanelCode.h"
#include "menus/MusicManager.h"
#include "menus/KindIntroduction.h"
#include "menus/PauseMenu.h"
#include "menus/ResultPanel.h"
#include "menus/ShopFeedback.h"
#include "menus/WaveNotice.h"
#include "menus/SettingsScreen.h"
#include "persistence/SaveNotice.h"
#include "platform/World.h"
#include "platform/headless/RecordingApplication.h"
#include "platform/headless/RecordingAudioOutput.h"
#include "platform/headless/VirtualClock.h"
#include "units/ArrowS.h"
#include "units/EnemyS.h"
#include "units/EnergyBar.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

using json = nlohmann::ordered_json;

json FloatJson(float value) { return std::strtod(ShortestFloatText(value).c_str(), nullptr); }

namespace {

// Null counts as not shown, so a failed lookup or an unset panel can be passed in unchecked.
bool IsShown(const SceneObject* object) { return object && object->IsActiveInTree(); }

// The same question for a component, answered by the object it belongs to. An empty reference
// counts as not shown.
template <class T>
bool IsShown(const Ref<T>& component) {
    return component && component->GetObject().IsActiveInTree();
}

// A caption when its button is shown, null otherwise.
json CaptionIfShown(const Ref<Button>& button) {
    if (!IsShown(button)) return nullptr;
    const Text* caption = button->GetCaption();
    // A shown button without a caption gives an empty string, which keeps it apart from the null
    // of a hidden button.
    return caption ? json(caption->text) : json("");
}

// The controller's field of the creature's template.
std::string CreatureName(const CanvasUI& ui, const EnemyS& enemy) {
    // The kind is found by identity: the object this creature originates from is compared by
    // address with the object of each template. A creature that matches none goes by its own
    // object's name.
    const SceneObject* origin = enemy.GetObject().GetOrigin().Get();
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        // The catalogue entry holds a pointer to a CanvasUI member, which is resolved here against
        // this controller. Templates that are not set are passed over.
        const Ref<EnemyS>& creature = ui.*entry.creatureTemplate;
        if (creature && &creature->GetObject() == origin) return std::string(entry.templateName);
    }
    return enemy.GetObject().GetName();
}

// Null for a unit that has no animator.
json StateOf(const Ref<Animator>& animator) {
    if (!animator) return nullptr;
    return std::string(animator->CurrentState().name);
}

// Empty references are skipped, so this list can be shorter than ui.enemies. The dump's enemyCount
// is a separate field of the controller and is not derived from this list.
json Enemies(const CanvasUI& ui) {
    json list = json::array();
    for (const Ref<EnemyS>& entry : ui.enemies) {
        const EnemyS* enemy = entry.Get();
        if (!enemy) continue;
        const Vector3 position = enemy->GetTransform().GetPosition();
        list.push_back({{"kind", CreatureName(ui, *enemy)},
                        {"x", FloatJson(position.x)},
                        {"z", FloatJson(position.z)},
                        {"energy", FloatJson(enemy->energy)},
                        {"state", StateOf(enemy->animator)},
                        {"bar", IsShown(enemy->simpleBarEnergy)}});
    }
    return list;
}

json Warriors(const CanvasUI& ui) {
    json list = json::array();
    for (const Ref<Warrior>& entry : ui.warriors) {
        const Warrior* warrior = entry.Get();
        if (!warrior) continue;
        const Vector3 position = warrior->GetTransform().GetPosition();
        // Built as a named object, unlike the entries for enemies, because a barrel gets one more
        // key before it is added.
        json item{{"kind", std::string(ToString(warrior->warriorType))},
                  {"x", FloatJson(position.x)},
                  {"z", FloatJson(position.z)},
                  {"energy", FloatJson(warrior->energy)},
                  {"state", StateOf(warrior->animator)},
                  {"bar", IsShown(warrior->simpleBarEnergy)},
                  {"isFired", warrior->isFired}};
        // The key is there only for barrels; for other kinds it is absent, not false.
        if (warrior->warriorType == EWarriorType::Barrel) item["burning"] = warrior->IsBurning();
        list.push_back(std::move(item));
    }
    return list;
}

// The member pointer says which image of a button to test, so the same walk serves "checked" with
// imgChk and "locked" with imgLock. Buttons without a bt have no name to report and are left out.
json ShopNames(const CanvasUI& ui, Ref<Image> ButtonS::*image) {
    json names = json::array();
    for (const Ref<ButtonS>& button : ui.buttons)
        if (button && button->bt && IsShown((*button).*image)) names.push_back(button->bt->GetObject().GetName());
    return names;
}

// The shop buttons dimmed as too dear, by name.
json Dimmed(const CanvasUI& ui, const ShopFeedback* feedback) {
    json names = json::array();
    if (!feedback) return names;
    // Walks by index because the feedback is asked by position, so i must remain the button's
    // place in ui.buttons and not a count of the valid ones.
    for (std::size_t i = 0; i < ui.buttons.size(); ++i)
        if (ui.buttons[i] && ui.buttons[i]->bt && feedback->IsDimmed(i)) names.push_back(ui.buttons[i]->bt->GetObject().GetName());
    return names;
}

// The framed cell under the pointer, by its scene name, and whether a tap would place.
json Highlight(const CellHighlight* highlight) {
    // A missing highlight and a highlight without a cell both end as null.
    const CubeS* cell = highlight ? highlight->GetCell() : nullptr;
    if (!cell) return nullptr;
    return {{"cell", cell->GetObject().GetName()}, {"free", cell->IsFree()}};
}

// What the wave bar tells besides its fill: the countdown or the final wave's banner.
json WaveNoticeShown(const WaveNotice* notice) {
    if (!notice) return nullptr;
    // The countdown comes first; the banner is reported only when there is no countdown to show.
    if (const std::optional<std::string> countdown = notice->GetCountdown()) return *countdown;
    return notice->IsFinalWaveShown() ? json("FINAL WAVE") : json(nullptr);
}

// The card introducing a kind, or null.
json Introduction(const KindIntroduction* introduction) {
    const KindCard* card = introduction ? introduction->GetShownCard() : nullptr;
    if (!card) return nullptr;
    return {{"name", card->name}, {"text", card->text}};
}

// The result shown with a WIN or LOST box, or null.
json Result(const ResultPanel* panel) {
    const std::optional<BattleResult> result = panel ? panel->GetResult() : std::nullopt;
    if (!result) return nullptr;
    json lanes = json::array();
    for (const LaneResult& lane : result->lanes)
        lanes.push_back({{"lane", lane.lane}, {"lost", lane.defendersLost}, {"broke", lane.broke}});
    // A result without stars gives null for both "stars" and "starRule". The rule is also null
    // when the panel lacks its label, even if stars were given.
    return {{"won", result->won},
            {"stars", result->stars ? json(*result->stars) : json(nullptr)},
            {"starRule", panel->lblStarRule && result->stars ? json(panel->lblStarRule->text) : json(nullptr)},
            {"mushroomsKept", result->mushroomsKept},
            {"creaturesDefeated", result->creaturesDefeated},
            {"lanes", lanes},
            {"next", result->canGoNext}};
}

// The kinds checked in the strip, then the REMOVE tool when it is chosen.
json Checked(const CanvasUI& ui) {
    json names = ShopNames(ui, &ButtonS::imgChk);
    if (ui.removeTool && ui.removeTool->IsChosen() && ui.removeTool->bt)
        names.push_back(ui.removeTool->bt->GetObject().GetName());
    return names;
}

// The settings the game holds, and what the sound and the window were told of them.
json Settings(World& world) {
    // Stays null when the world has no GameSettings, while the sound and window values below are
    // still reported.
    json settings = nullptr;
    if (const GameSettings* kept = GameSettings::Find(world)) {
        const PlayerSettings& held = kept->Get();
        settings = {{"musicVolume", held.musicVolume},
                    {"effectsVolume", held.effectsVolume},
                    {"muted", held.muted},
                    {"fullScreen", held.fullScreen},
                    {"ads", std::string(ToString(held.ads))}};
    }
    // These values are asked of the outputs themselves and not copied from the settings, so a
    // setting that was kept but not applied shows up as a difference between the two.
    const AudioOutput& audio = world.GetAudio();
    return {{"settings", settings},
            {"audio",
             {{"muted", audio.IsMuted()},
              {"music", FloatJson(audio.GetVolume(AudioCategory::Music))},
              {"effects", FloatJson(audio.GetVolume(AudioCategory::Effect))}}},
            {"fullScreen", world.GetApplication().IsFullScreen()},
            {"muteMark", IsShown(world.FindObject("imgMuted"))}};
}

json Message(const CanvasUI& ui) {
    // The message type holds some value even before the first message, so a label with text serves
    // as the sign that the type means something. Until then it is dumped as null.
    const bool everShown = ui.lblMessage && !ui.lblMessage->text.empty();
    const CanvasGroup* group = ui.pnlMessage ? ui.pnlMessage->canvasGroup.Get() : nullptr;
    return {{"messageType", everShown ? json(std::string(ToString(ui.messageType))) : json(nullptr)},
            {"text", ui.lblMessage ? json(ui.lblMessage->text) : json(nullptr)},
            {"btYesMessage", CaptionIfShown(ui.btYesMessage)},
            {"btNoMessage", CaptionIfShown(ui.btNoMessage)},
            {"btYesOnlyMessage", CaptionIfShown(ui.btYesOnlyMessage)},
            {"alpha", group ? FloatJson(group->GetAlpha()) : json(nullptr)}};
}

// Null stands alike for no manager, no audio source and no clip playing.
json Music(const CanvasUI& ui) {
    if (!ui.musicManager || !ui.musicManager->audioSource) return nullptr;
    const auto clip = ui.musicManager->audioSource->GetPlayingClip();
    return clip ? json(clip->name) : json(nullptr);
}

json Cannons(const CanvasUI& ui) {
    json list = json::array();
    for (const Ref<Cannon>& entry : ui.cannons) {
        const Cannon* cannon = entry.Get();
        if (!cannon) continue;
        // A hidden cannon stays in the list with "shown" false; only empty references drop out.
        // Look entries up by "index", not by their place in the list.
        list.push_back({{"index", cannon->index},
                        {"shown", cannon->GetObject().IsActiveInTree()},
                        {"button", IsShown(cannon->button)}});
    }
    return list;
}

json LevelMap(const CanvasUI& ui) {
    json buttons = json::array();
    for (const Ref<BtLevel>& entry : ui.buttonLevels) {
        const BtLevel* level = entry.Get();
        if (!level) continue;
        int stars = 0;
        // A star counts when its object is active and it carries the level's spriteStar; with two
        // such images and a third showing another sprite the count is 2. The object's own IsActive
        // is asked here, not IsActiveInTree as elsewhere, so the count does not hang on the map
        // being open.
        for (const Ref<Image>& star : {level->imgStar1, level->imgStar2, level->imgStar3})
            if (star && star->GetObject().IsActive() && star->sprite && star->sprite == level->spriteStar) ++stars;
        buttons.push_back({{"label", level->txt ? json(level->txt->text) : json(nullptr)},
                           {"locked", level->IsLocked()},
                           {"stars", stars}});
    }
    return {{"page", ui.currentPageIndex}, {"buttons", buttons}};
}

json Active(const CanvasUI& ui) {
    json active = json::object();
    // The first element spells out the pair type, and the braced ones after it take theirs from
    // it, so whichever comes first must stay typed. Get() selects the pointer version of IsShown;
    // the template would ask the panel for GetObject as if it were a component.
    for (const auto& [name, panel] : {std::pair<const char*, const Ref<SceneObject>*>{"pnlMain", &ui.pnlMain},
                                      {"pnlLevels", &ui.pnlLevels}, {"pnlShops", &ui.pnlShops},
                                      {"pnlGame", &ui.pnlGame}, {"pnlLoading", &ui.pnlLoading}})
        active[name] = IsShown(panel->Get());
    active["pnlMessage"] = IsShown(ui.pnlMessage);
    active["btVideo"] = IsShown(ui.btVideo);
    active["simpleBarWave"] = IsShown(ui.simpleBarWave);
    return active;
}

// Hands over the strings and leaves the source empty, so the next dump lists just what was added
// in between. The clear is needed because moving from the strings leaves the elements themselves
// in the vector.
json TakeStrings(std::vector<std::string>& strings) {
    json list = json::array();
    for (std::string& text : strings) list.push_back(std::move(text));
    strings.clear();
    return list;
}

}  // namespace

// Calling this changes the sources: a second dump made straight after the first no longer lists
// the same sounds, URLs and shares.
json DumpState(DumpSources& sources) {
    World& world = sources.session.GetWorld();
    const CanvasUI& ui = sources.session.GetCanvasUI();
    const Time& time = world.GetTime();

    json mushrooms = json::array();
    json projectiles = json::array();
    // Mushrooms and projectiles are found by the components on the objects in the scene tree, in
    // one walk. Arrows and balls share a list in the order of that walk, told apart by "kind".
    // Objects that are not active in the tree are left out.
    ForEachInTree(world.GetRoots(), [&](SceneObject& object) {
        if (!object.IsActiveInTree()) return;
        const Vector3 p = object.GetTransform().GetPosition();
        if (object.Get<MushroomS>()) mushrooms.push_back({{"x", FloatJson(p.x)}, {"z", FloatJson(p.z)}});
        if (object.Get<ArrowS>()) projectiles.push_back({{"kind", "arrow"}, {"x", FloatJson(p.x)}, {"z", FloatJson(p.z)}});
        if (object.Get<CannonGun>()) projectiles.push_back({{"kind", "ball"}, {"x", FloatJson(p.x)}, {"z", FloatJson(p.z)}});
    });

    json log = json::array();
    // Any level other than Info is written as "warning".
    for (const LogEntry& entry : world.GetLog().TakeEntries())
        log.push_back({{"level", entry.level == LogLevel::Info ? "info" : "warning"}, {"text", entry.text}});
    json adCalls = json::array();
    // Calling an empty std::function throws, hence the test; without a source the list is simply
    // empty.
    if (sources.takeAdCalls)
        for (std::string& call : sources.takeAdCalls()) adCalls.push_back(std::move(call));

    const Warrior* selected = ui.selectedWarrior.Get();
    // The lookups may find nothing, so each entry that uses one tests it first: without a pause
    // menu "paused" is false, and without hints "hint" is null.
    const PauseMenu* pause = PauseMenu::Find(world);
    const ShopFeedback* feedback = ShopFeedback::Find(world);
    const FirstLevelHints* hints = FirstLevelHints::Find(world);
    const std::optional<std::string> hint = hints ? hints->GetShownHint() : std::nullopt;
    const std::optional<std::string> notice = ui.saveNotice ? ui.saveNotice->GetShownText() : std::nullopt;
    // The JSON library makes an object of a brace list only if every element is a pair that starts
    // with a string; one entry of another shape would turn the whole dump into an array. Tick
    // counts are cast to double before dividing, which keeps the fractions of a second. "wallTime"
    // reads the clock in the sources, "playTime" the world's play clock.
    json dump{
        {"step", time.GetStepCount()},
        {"gameTime", time.GetGameTime()},
        {"wallTime", static_cast<double>(sources.clock.Now().ticks) / static_cast<double>(kTicksPerSecond)},
        {"timeScale", FloatJson(time.GetScale())},
        {"warType", std::string(ToString(ui.warType))},
        {"activeLevel", CanvasUI::activeLevel},
        {"isWin", ui.isWin},
        {"isLost", ui.isLost},
        {"countMushroom", ui.countMushroom},
        {"lblMushroomCount", ui.lblMushroomCount ? json(ui.lblMushroomCount->text) : json(nullptr)},
        {"selectedWarrior", selected ? json(std::string(ToString(selected->warriorType))) : json(nullptr)},
        {"checked", Checked(ui)},
        {"locked", ShopNames(ui, &ButtonS::imgLock)},
        {"dimmed", Dimmed(ui, feedback)},
        {"counterFlash", feedback && feedback->IsFlashing()},
        {"highlight", Highlight(CellHighlight::Find(world))},
        {"waveNotice", WaveNoticeShown(WaveNotice::Find(world))},
        {"result", Result(ResultPanel::Find(world))},
        {"introduction", Introduction(KindIntroduction::Find(world))},
        {"waveCount", FloatJson(ui.waveCount)},
        {"waveCountMax", FloatJson(ui.waveCountMax)},
        {"waitTime", ui.waitTime},
        {"levelTime", ui.levelTime},
        {"enemyCount", ui.enemyCount},
        {"active", Active(ui)},
        {"message", Message(ui)},
        {"music", Music(ui)},
        {"enemies", Enemies(ui)},
        {"warriors", Warriors(ui)},
        {"cannons", Cannons(ui)},
        {"levelMap", LevelMap(ui)},
        {"mushrooms", mushrooms},
        {"projectiles", projectiles},
        {"gameData", {{"highestFinishedLevel", ui.gameData.highestFinishedLevel}}},
        {"sounds", TakeStrings(sources.audio.startedEffects)},
        {"log", log},
        {"urls", TakeStrings(sources.application.urls)},
        {"shares", TakeStrings(sources.application.shares)},
        {"adCalls", adCalls},
        {"adServices", sources.adServices ? json(sources.adServices) : json(nullptr)},
        {"quit", sources.session.HasQuit()},
        {"paused", pause && pause->IsPaused()},
        {"playTime", static_cast<double>(world.GetPlayClock().Now().ticks) / static_cast<double>(kTicksPerSecond)},
        {"speed", world.GetPlayClock().GetRate()},
        {"audioPaused", world.GetAudio().IsPaused()},
        {"hint", hint ? json(*hint) : json(nullptr)},
        {"notice", notice ? json(*notice) : json(nullptr)},
    };
    // Without a navigator the "focus" key is left out altogether, whereas most other missing parts
    // appear as null.
    if (const FocusNavigator* focus = FocusNavigator::Find(world)) {
        const SceneObject* focused = focus->GetFocused();
        dump["focus"] = {{"name", focused ? json(focused->GetName()) : json(nullptr)}, {"shown", focus->IsShown()}};
    }
    const SettingsScreen* settingsScreen = SettingsScreen::Find(world);
    // Added afterwards because Active sees only the controller, while the settings screen is
    // looked up in the world.
    dump["active"]["pnlSettings"] = settingsScreen && settingsScreen->IsOpen();
    // Merges the keys of Settings into the top level of the dump, so "settings", "audio",
    // "fullScreen" and "muteMark" must stay unused above or they would be overwritten.
    dump.update(Settings(world));
    json stars = json::array();
    // Each level becomes a two-element array, so level 3 with two stars is written as [3, 2].
    for (const auto& [level, info] : ui.gameData.dicLevelInfo) stars.push_back({level, info.starCount});
    dump["gameData"]["dicLevelInfo"] = stars;
    return dump;
}

}  // namespace sg
