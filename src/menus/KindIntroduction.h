// SPDX-License-Identifier: MIT
// Each kind is introduced: in a battle where a defender or creature kind appears that
// the player has not yet got past (the level that brings it in was never won), a
// one-line card shows its picture and what it does, the almanac's words. A defender's
// card comes as the battle starts, a creature's when the first of its kind comes on.
// The cards follow one another, each a few seconds of the play clock, and take no
// pointer input, so they never block a tap.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameEnums.h"
#include "battle/UnitCatalogue.h"
#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;

struct KindCard {
    std::optional<EWarriorType> defender;  // the kind it introduces: a defender's ...
    std::optional<CreatureKind> creature;  // ... or a creature's
    std::string name;
    std::string text;
    std::shared_ptr<const Sprite> picture;
};

class KindIntroduction final : public Behaviour<KindIntroduction> {
public:
    static constexpr double kCardSeconds = 6.0;  // play clock
    static constexpr const char* kObjectName = "kindIntroduction";

private:
    friend class Behaviour<KindIntroduction>;  // the base sees which hooks are filled
    void FrameStep() override;

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    std::vector<KindCard> cards;  // one per kind
    Ref<SceneObject> pnlCard;
    Ref<Image> imgCardPicture;
    Ref<Text> lblCardName;
    Ref<Text> lblCardText;

    [[nodiscard]] const KindCard* GetShownCard() const;

    [[nodiscard]] static const KindIntroduction* Find(const World& world);

private:
    void BeginBattle();
    void NoteCreaturesOnField();
    void Queue(const KindCard* card);
    [[nodiscard]] bool IsNewToPlayer(std::optional<int> firstLevel) const;
    [[nodiscard]] const KindCard* FindCard(EWarriorType kind) const;
    [[nodiscard]] const KindCard* FindCard(CreatureKind kind) const;
    void Show(const KindCard* card);

    int battleSerial_ = 0;  // the battle the queue belongs to
    std::vector<CreatureKind> creaturesSeen_;
    std::deque<const KindCard*> queue_;
    const KindCard* shown_ = nullptr;
    Timestamp shownAt_;
};

}  // namespace sg
