// SPDX-License-Identifier: MIT
// The cards that introduce the kinds, one after another.
#include "menus/KindIntroduction.h"

#include <algorithm>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/KindDebut.h"
#include "battle/UnitCatalogue.h"
#include "platform/World.h"
#include "units/EnemyS.h"

namespace sg {

// Each frame either clears everything, outside a running battle, or notes new kinds and moves the
// cards on. At most one card is shown; the others wait in queue_ in the order they were found.
void KindIntroduction::FrameStep() {
    const bool running = canvasUI && canvasUI->warType != EWarType::Pause && !canvasUI->IsResultShown();
    if (!running) {
        queue_.clear();
        Show(nullptr);
        return;
    }
    // Must come before the creatures are noted: BeginBattle empties both the seen list and the
    // queue, so cards queued earlier in this frame would be lost.
    if (canvasUI->battleTally.GetSerial() != battleSerial_) BeginBattle();
    NoteCreaturesOnField();
    const Timestamp now = GetWorld().GetPlayClock().Now();
    // An expired card is taken down first, so the next in the queue replaces it in the same frame.
    if (shown_ && now - shownAt_ >= kCardSeconds) Show(nullptr);
    if (!shown_ && !queue_.empty()) {
        Show(queue_.front());
        queue_.pop_front();
    }
}

void KindIntroduction::BeginBattle() {
    battleSerial_ = canvasUI->battleTally.GetSerial();
    creaturesSeen_.clear();
    queue_.clear();
    Show(nullptr);
    // The shop's kinds, left to right (the order of `buttons`), that this battle opens to
    // the player first.
    const auto shop = DefendersInShopOrder();
    // One index serves both lists, so `buttons` must keep the shop's order; the loop ends with the
    // shorter list.
    for (std::size_t slot = 0; slot < canvasUI->buttons.size() && slot < shop.size(); ++slot) {
        const Ref<ButtonS>& button = canvasUI->buttons[slot];
        if (button && !button->IsLocked() && IsNewToPlayer(FirstLevelOpening(static_cast<int>(slot))))
            Queue(FindCard(shop[slot]->kind));
    }
}

void KindIntroduction::NoteCreaturesOnField() {
    for (const Ref<EnemyS>& enemy : canvasUI->enemies) {
        if (!enemy) continue;
        const std::optional<CreatureKind> kind = CreatureKindOf(*canvasUI, *enemy);
        // A kind is noted at its first sighting whether or not it earns a card, so it is looked up
        // once in a battle however many of it come on.
        if (!kind || std::find(creaturesSeen_.begin(), creaturesSeen_.end(), *kind) != creaturesSeen_.end()) continue;
        creaturesSeen_.push_back(*kind);
        if (IsNewToPlayer(FirstLevelSending(*kind))) Queue(FindCard(*kind));
    }
}

bool KindIntroduction::IsNewToPlayer(std::optional<int> firstLevel) const {
    // With level 4 the highest finished, a kind first met in level 5 is new and one from level 4
    // is not. A kind that no level brings in is never new.
    return firstLevel && *firstLevel > canvasUI->gameData.highestFinishedLevel;
}

void KindIntroduction::Queue(const KindCard* card) {
    // A kind without a card is passed over. The queue holds pointers into `cards`, so that vector
    // must not be changed while any are queued or shown.
    if (card) queue_.push_back(card);
}

const KindCard* KindIntroduction::FindCard(EWarriorType kind) const {
    // An empty optional never equals a kind, so the creatures' cards are skipped here, and the
    // defenders' in the other overload.
    for (const KindCard& card : cards)
        if (card.defender == kind) return &card;
    return nullptr;
}

const KindCard* KindIntroduction::FindCard(CreatureKind kind) const {
    for (const KindCard& card : cards)
        if (card.creature == kind) return &card;
    return nullptr;
}

// Null takes the card down; its picture and words stay in the hidden panel until the next card
// overwrites them.
void KindIntroduction::Show(const KindCard* card) {
    shown_ = card;
    if (card) shownAt_ = GetWorld().GetPlayClock().Now();
    if (pnlCard) pnlCard->SetActive(card != nullptr);
    if (!card) return;
    if (imgCardPicture) imgCardPicture->sprite = card->picture;
    if (lblCardName) lblCardName->text = card->name;
    if (lblCardText) lblCardText->text = card->text;
}

const KindCard* KindIntroduction::GetShownCard() const { return shown_; }

const KindIntroduction* KindIntroduction::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<KindIntroduction>() : nullptr;
}

}  // namespace sg
