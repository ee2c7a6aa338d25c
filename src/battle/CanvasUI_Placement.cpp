// SPDX-License-Identifier: MIT
// The shop strip, placing defenders on cells, and the mushroom economy.
#include <algorithm>
#include <limits>
#include <string>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/RemoveTool.h"
#include "battle/UnitCatalogue.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {
// Choosing a kind stores its template in selectedWarrior and moves the check mark; a later tap
// casts a ray from the main camera, and what it hits decides between placing a copy, using the
// remove tool and collecting a mushroom. countMushroom is the shared balance that placing spends
// and collecting raises, with the display refreshed after each change. Placing leaves the
// selection alone, so further taps can place the same kind.
constexpr int kMushroomValue = 90;
}

void CanvasUI::SelectWarrior(const Ref<Button>& button, const Ref<Warrior>& warriorTemplate) {
    if (!button) return;
    const ButtonS* decoration = button->Get<ButtonS>();
    if (decoration && decoration->IsLocked()) return;
    selectedWarrior = warriorTemplate;
    // Clearing comes before marking, or the new mark would be wiped too; the template is set
    // before both because SetBtCheck prices it through GetCost.
    ClearBtCheck();
    SetBtCheck(button, false);
}

void CanvasUI::ClearBtCheck() {
    for (const Ref<ButtonS>& button : listButtonS)
        if (button && button->imgChk) button->imgChk->GetObject().SetActive(false);
    if (removeTool) removeTool->Drop();  // a kind chosen puts the tool down
}

void CanvasUI::SetBtCheck(const Ref<Button>& button, bool isNotPlay) {
    for (const Ref<ButtonS>& decoration : listButtonS)
        if (decoration && decoration->bt == button && decoration->imgChk) decoration->imgChk->GetObject().SetActive(true);
    // A kind too dear stays selected and marked; only the sound tells the player, and PlaceOnCell
    // checks the balance again.
    if (!isNotPlay && countMushroom < GetCost()) PlayIncorrect();
}

int CanvasUI::GetCost() const {
    if (!selectedWarrior) return 0;
    // Each entry points to a template field of this class, so the price is found by comparing that
    // field with the selection; a template matching no entry costs 0.
    for (const DefenderEntry& entry : DefenderCatalogue())
        if (this->*entry.warriorTemplate == selectedWarrior) return entry.cost;
    return 0;
}

void CanvasUI::AddMushroom(int count) {
    // Saturates: the console can set any count.
    const long long sum = static_cast<long long>(countMushroom) + count;
    // The sum is taken in 64 bits: 2147483600 + 90 would overflow an int, and is clamped to
    // 2147483647 instead.
    countMushroom = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    ShowMushroomCount();
}

void CanvasUI::PlayIncorrect() {
    onPurchaseRefused.Raise();
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = clipIncorrect;
    audioSource->Play();
}

// Pointer-down and drag do nothing; a tap acts on pointer-up.
void CanvasUI::OnPointerDown(Vector2) {}
void CanvasUI::OnDrag(Vector2) {}

void CanvasUI::OnPointerUp(Vector2 position) {
    if (IsMessageShown()) return;
    const Camera* camera = GetWorld().GetMainCamera();
    if (!camera) return;
    const std::optional<RaycastHit> hit = GetWorld().Raycast(camera->ScreenRay(position));
    if (!hit || !hit->gameComponent) return;
    if (auto* cell = dynamic_cast<CubeS*>(hit->gameComponent)) {
        if (removeTool && removeTool->IsChosen())
            removeTool->RemoveFrom(*cell);
        else
            PlaceOnCell(*cell);
    }
    else if (auto* mushroom = dynamic_cast<MushroomS*>(hit->gameComponent))
        CollectMushroom(*mushroom, position);
}

void CanvasUI::PlaceOnCell(CubeS& cell) {
    if (!selectedWarrior) return;
    if (!cell.IsFree()) return;
    const int cost = GetCost();
    // A balance equal to the cost is enough and leaves 0.
    if (countMushroom < cost) {
        PlayIncorrect();
        return;
    }
    countMushroom -= cost;
    ShowMushroomCount();

    Warrior& placed = GetWorld().Copy(*selectedWarrior);
    placed.GetTransform().SetPosition(cell.GetTransform().GetPosition());
    // The cell's reference keeps it occupied until the defender's energy is 0 or it is gone; the
    // list entry below lets the target queries find it.
    cell.Warrior_ = placed;
    auto lock = warriorsLock.Hold();
    warriors.emplace_back(placed);
}

void CanvasUI::CollectMushroom(MushroomS& mushroom, Vector2 screenPosition) {
    mushroom.GetObject().SetActive(false);
    AddMushroom(kMushroomValue);
    if (lblMushAddCount) {
        std::string label = std::to_string(kMushroomValue);
        label.insert(0, 1, '+');
        lblMushAddCount->text = std::move(label);
        lblMushAddCount->GetTransform().SetPosition({screenPosition.x, screenPosition.y, 0.0f});
        // A fade like that of CountTextS ends with the label nearly transparent and inactive, so
        // both are restored.
        lblMushAddCount->color.a = 1.0f;
        lblMushAddCount->GetObject().SetActive(true);
    }
    mushroom.RestartWorkTime();
}

}  // namespace sg
