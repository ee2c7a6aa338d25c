// SPDX-License-Identifier: MIT
// The result of a battle, and starting the next one from it.
#include "menus/ResultPanel.h"

#include <string>

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/StarRule.h"
#include "menus/GiftPanelCode.h"
#include "platform/World.h"

namespace sg {

// The result is never stored: each frame it is worked out again from the controller's live state,
// and that one value shows or hides the card, swaps it with the box's plain backing, places the
// breach mark and fills the labels. Closing the box is therefore enough to clear everything. RETRY
// and NEXT meet in StartAgain, which asks for a result once more, so a click without a shown
// result does nothing.
void ResultPanel::Start() {
    const Ref<ResultPanel> self(*this);
    if (btRetry) btRetry->onClick.Subscribe([self] { if (self) self->Retry(); });
    if (btNext) btNext->onClick.Subscribe([self] { if (self) self->Next(); });
}

void ResultPanel::FrameStep() {
    const std::optional<BattleResult> result = GetResult();
    if (pnlResult) pnlResult->SetActive(result.has_value());
    if (messagePlate) messagePlate->SetActive(!result);
    MarkBreach(result);
    if (result) Fill(*result);
}

// The first object in the lane's row that carries a CubeS decides: its x if it is active, none if
// it is not. Lane numbers start at 1 and rows at 0, so lane 1 reads row 0.
std::optional<float> ResultPanel::OpenLaneX(int lane) const {
    if (!canvasUI || lane < 1 || lane > kLanes) return std::nullopt;
    for (const Ref<SceneObject>& object : *canvasUI->GetLaneRows()[static_cast<std::size_t>(lane - 1)])
        if (object && object->Get<CubeS>()) {
            if (!object->IsActiveInTree()) return std::nullopt;
            return object->GetTransform().GetPosition().x;
        }
    return std::nullopt;
}

std::optional<BattleResult> ResultPanel::GetResult() const {
    if (!canvasUI || !canvasUI->IsResultShown()) return std::nullopt;
    const CanvasUI& ui = *canvasUI;
    const BattleTally& tally = ui.battleTally;
    BattleResult result;
    result.won = ui.messageType == EMessageType::WIN;
    const bool campaign = tally.GetMode() == EWarType::Campaing;
    // Outside the campaign the stars stay unset, which hides them; a lost campaign level has 0,
    // which shows three black ones.
    if (campaign) result.stars = result.won ? StarsForMushroomsLeft(ui.countMushroom) : 0;
    result.mushroomsKept = ui.countMushroom;
    result.creaturesDefeated = tally.GetDefeated();
    for (int lane = 1; lane <= kLanes; ++lane) {
        const std::optional<float> x = OpenLaneX(lane);
        if (!x) continue;
        // The tally knows lanes by their x, and the breach is matched by exact float equality, so
        // it must hold the same value as the cube's position. With no breach recorded the
        // comparison is false for every lane.
        result.lanes.push_back({lane, tally.GetDefendersLost(*x), !result.won && tally.GetBreach() == *x});
    }
    // The victory has moved the next battle's level on, unless this was the last.
    result.canGoNext = result.won && campaign && CanvasUI::activeLevel != tally.GetLevel();
    return result;
}

void ResultPanel::Fill(const BattleResult& result) {
    for (int k = 0; k < 3; ++k) {
        const Ref<Image>& star = imgStars[static_cast<std::size_t>(k)];
        if (!star) continue;
        star->GetObject().SetActive(result.stars.has_value());
        // With 2 stars, places 0 and 1 get the earned sprite and place 2 the black one.
        star->sprite = result.stars && k < *result.stars ? spriteStar : spriteBlack;
    }
    if (lblStarRule) {
        lblStarRule->GetObject().SetActive(result.stars.has_value());
        lblStarRule->text = "1 star for a win, 2 for more than " + std::to_string(kTwoStarsAbove) +
                            " mushrooms kept, 3 for more than " + std::to_string(kThreeStarsAbove);
    }
    if (lblKept) lblKept->text = "Mushrooms kept: " + std::to_string(result.mushroomsKept);
    if (lblDefeated) lblDefeated->text = "Creatures defeated: " + std::to_string(result.creaturesDefeated);
    // Half the total width left of the centre: three open lanes with a pitch of 100 around 0 start
    // at -100 and stand at -100, 0 and 100.
    const float first = lanesCentre.x - lanePitch * static_cast<float>(result.lanes.size() - 1) * 0.5f;
    int place = 0;  // among the open lanes, left to right
    // All five lanes are visited, not just the open ones, so that the column of a closed lane is
    // hidden.
    for (int lane = 1; lane <= kLanes; ++lane) {
        const LaneColumn& column = lanes[static_cast<std::size_t>(lane - 1)];
        const LaneResult* shown = nullptr;
        for (const LaneResult& entry : result.lanes)
            if (entry.lane == lane) shown = &entry;
        if (column.column) column.column->SetActive(shown != nullptr);
        if (!shown) continue;
        if (column.column) {
            const Vector3 at{first + lanePitch * static_cast<float>(place), lanesCentre.y, 0.0f};
            if (column.column->GetTransform().GetPosition() != at) column.column->GetTransform().SetPosition(at);
        }
        // Counts open lanes only, so lanes 2 and 4 take places 0 and 1 with no gap. It advances
        // even when the column object is missing, which keeps the others centred.
        ++place;
        if (column.lblLost)
            column.lblLost->text = shown->defendersLost == 0 ? "none lost" : std::to_string(shown->defendersLost) + " lost";
        if (column.broke) column.broke->SetActive(shown->broke);
    }
    if (btNext) btNext->GetObject().SetActive(result.canGoNext);
}

// Runs with an empty result too, since that is what hides the mark once the box is gone. Only x is
// moved; the mark keeps the height it has in the scene.
void ResultPanel::MarkBreach(const std::optional<BattleResult>& result) {
    if (!breachMark) return;
    const std::optional<float> x = canvasUI ? canvasUI->battleTally.GetBreach() : std::nullopt;
    const bool shown = result && !result->won && x;
    breachMark->SetActive(shown);
    if (!shown) return;
    Vector3 at = breachMark->GetTransform().GetPosition();
    if (at.x != *x) {
        at.x = *x;
        breachMark->GetTransform().SetPosition(at);
    }
}

void ResultPanel::Retry() { StartAgain(true); }

// Checks canGoNext itself instead of relying on the button being hidden, as the method can be
// called directly.
void ResultPanel::Next() {
    const std::optional<BattleResult> result = GetResult();
    if (result && result->canGoNext) StartAgain(false);
}

void ResultPanel::StartAgain(bool sameLevel) {
    // A result also proves that canvasUI is set, which the dereference below depends on.
    if (!GetResult()) return;
    CanvasUI& ui = *canvasUI;
    // Copied before the battle is stopped, because both the level choice and the new start need
    // it. The level is read from the tally after StopBattle, so the tally has to keep it through
    // the stop.
    const EWarType mode = ui.battleTally.GetMode();
    if (ui.pnlMessage) ui.pnlMessage->GetObject().SetActive(false);
    ui.StopBattle();
    // After a win activeLevel already points at the next level. If level 4 was won and activeLevel
    // is 5, RETRY puts 4 back, while NEXT leaves the 5 alone.
    if (sameLevel && mode == EWarType::Campaing) CanvasUI::activeLevel = ui.battleTally.GetLevel();
    ui.StartBattle(mode);
}

const ResultPanel* ResultPanel::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<ResultPanel>() : nullptr;
}

}  // namespace sg
