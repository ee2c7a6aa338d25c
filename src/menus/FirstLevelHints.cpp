// SPDX-License-Identifier: MIT
// Which hint fits the moment, and what the player has already learned.
#include "menus/FirstLevelHints.h"

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"
#include "menus/PauseMenu.h"
#include "platform/World.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// Ends in a blank because ChooseHint appends the selected defender's noun and a full stop.
constexpr const char* kPlaceHint = "Tap a square on a lane to place your ";
constexpr const char* kMushroomHint = "Your worker grew a mushroom: tap it to collect it!";
constexpr const char* kDefendHint = "A creature! Stop it with an archer or a warrior in its lane.";
constexpr const char* kLockedHint = "Locked: this defender joins you in a later level.";

// Levels count from zero here, so this is the one labelled 1 on the map.
constexpr int kFirstLevel = 0;

}  // namespace

void FirstLevelHints::Start() {
    if (!canvasUI) return;
    // The handlers hold references and test them when called, so one that outlives this component
    // or its button does nothing.
    const Ref<FirstLevelHints> self(*this);
    // After the controller's own handlers (it started first), so a click or a tap has
    // done its work when these look at it.
    for (const Ref<ButtonS>& slot : canvasUI->buttons) {
        if (!slot || !slot->bt) continue;
        const Ref<Button> button = slot->bt;
        button->onClick.Subscribe([self, button] {
            if (self && button) self->OnShopClick(*button);
        });
    }
    if (fieldArea)
        fieldArea->onPointerUp.Subscribe([self](Vector2) {
            // Updates the hint as soon as the tap has been handled instead of waiting for the next
            // frame.
            if (self) self->Refresh();
        });
}

void FirstLevelHints::FrameStep() { Refresh(); }

bool FirstLevelHints::IsFirstLevel() const {
    if (!canvasUI || canvasUI->warType != EWarType::Campaing || CanvasUI::activeLevel != kFirstLevel) return false;
    const GameData& progress = canvasUI->gameData;
    // Either record of a win ends the hints: a highest finished level of 0 or more, or an entry
    // for level 0. Progress with nothing finished therefore has to hold a negative number.
    return progress.highestFinishedLevel < kFirstLevel && !progress.dicLevelInfo.Contains(kFirstLevel);
}

std::optional<std::string> FirstLevelHints::GetShownHint() const {
    // Both objects are tested through the tree, since an inactive parent hides them while their
    // own flags stay on.
    if (!pnlHint || !pnlHint->IsActiveInTree() || !lblHint || !lblHint->GetObject().IsActiveInTree()) return std::nullopt;
    return lblHint->text;
}

// Progress is noted before the choice, so a hint the player has just followed is not picked once
// more. When none fits, the old text stays in the label and only the backing is hidden.
void FirstLevelHints::Refresh() {
    NoteProgress();
    const std::string hint = ChooseHint();
    if (lblHint && !hint.empty()) lblHint->text = hint;
    if (pnlHint) pnlHint->SetActive(!hint.empty());
}

// These flags are only ever raised. A defender that is lost or removed later does not bring its
// hint back, and a worker counts as placed but not as a fighter.
void FirstLevelHints::NoteProgress() {
    if (!canvasUI) return;
    // Once a fighter has been placed the walk can tell nothing new.
    for (const Ref<Warrior>& warrior : canvasUI->warriors) {
        if (hasPlacedFighter_) break;
        if (!warrior) continue;
        hasPlaced_ = true;
        if (warrior->warriorType != EWarriorType::Worker) hasPlacedFighter_ = true;
    }
    // The "+90" shows only where a mushroom has just been collected.
    if (canvasUI->lblMushAddCount && canvasUI->lblMushAddCount->GetObject().IsActiveInTree()) hasCollected_ = true;
}

// Another click on a locked slot restarts the hint's time, and a click on an unlocked one ends it
// at once.
void FirstLevelHints::OnShopClick(const Button& button) {
    const ButtonS* slot = button.Get<ButtonS>();
    const bool locked = slot && slot->IsLocked();
    if (locked)
        lockedClickedAt_ = GetWorld().Now();
    else
        lockedClickedAt_.reset();
    Refresh();
}

// The first match wins, so the order is the priority: the answer to a locked click, then a waiting
// mushroom, then placing, then defending. IsFirstLevel also rules out a null canvasUI, on which
// the later lines and IsMushroomShown rely.
std::string FirstLevelHints::ChooseHint() const {
    if (!IsFirstLevel() || canvasUI->isWin || canvasUI->isLost) return {};
    if (pauseMenu && pauseMenu->IsPaused()) return {};
    if (canvasUI->IsMessageShown()) return {};

    // A click at second 10 keeps this hint until just before second 14, ahead of the others.
    if (lockedClickedAt_ && GetWorld().Now() - *lockedClickedAt_ < kLockedHintSeconds) return kLockedHint;
    if (!hasCollected_ && IsMushroomShown()) return kMushroomHint;
    if (!hasPlaced_ && canvasUI->selectedWarrior) {
        const std::string_view noun = GetDefenderEntry(canvasUI->selectedWarrior->warriorType).noun;
        return std::string(kPlaceHint) + std::string(noun) + ".";
    }
    // Workers alone do not silence this one; it goes when the enemy list is empty or a fighter has
    // been placed.
    if (!hasPlacedFighter_ && !canvasUI->enemies.empty()) return kDefendHint;
    return {};
}

bool FirstLevelHints::IsMushroomShown() const {
    for (const Ref<Warrior>& warrior : canvasUI->warriors)
        if (warrior && warrior->mushroomS && warrior->mushroomS->GetObject().IsActiveInTree()) return true;
    return false;
}

const FirstLevelHints* FirstLevelHints::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<FirstLevelHints>() : nullptr;
}

}  // namespace sg
