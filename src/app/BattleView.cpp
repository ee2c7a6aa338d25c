// SPDX-License-Identifier: MIT
// Reading the battle screen: the field through the main camera, the strip and labels
// as they are shown.
#include "app/BattleView.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/UnitCatalogue.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/TapPoint.h"
#include "platform/World.h"
#include "units/EnemyS.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// The bot sees only what is in front of the camera; a point behind it is the origin.
Vector2 ScreenPointOf(const World& world, const SceneObject& object) {
    return TapPointOf(world, object).value_or(Vector2{0.0f, 0.0f});
}

// Turns one row of scene references into cells ordered by column. Empty references and objects
// without a CubeS are skipped, so the result can be shorter than the row.
std::vector<const CubeS*> RowCells(const std::vector<Ref<SceneObject>>& row) {
    std::vector<const CubeS*> cells;
    for (const Ref<SceneObject>& object : row)
        if (object)
            if (const CubeS* cell = object->Get<CubeS>()) cells.push_back(cell);
    // The position in the sorted list becomes the column number: cells at z 5, 1 and 3 come out as
    // 1, 3, 5, so column 0 has the smallest z.
    std::stable_sort(cells.begin(), cells.end(), [](const CubeS* a, const CubeS* b) {
        return a->GetTransform().GetPosition().z < b->GetTransform().GetPosition().z;
    });
    return cells;
}

}  // namespace

// Null when the strip has no button of that kind. The pointer leads into this view's own shop
// list, so it must not outlive the view.
const ShopButtonView* BattleView::FindShopButton(EWarriorType kind) const {
    for (const ShopButtonView& button : shop)
        if (button.kind == kind) return &button;
    return nullptr;
}

// Caches what Read reuses, so the cells and the camera must already be in place when the reader is
// built.
BattleViewReader::BattleViewReader(const World& world, const CanvasUI& canvasUI) : world_(world), ui_(canvasUI) {
    const auto rows = ui_.GetLaneRows();
    for (int row = 0; row < kFieldRows; ++row) {
        const std::vector<const CubeS*> cells = RowCells(*rows[row]);
        for (int column = 0; column < kRowCells && column < static_cast<int>(cells.size()); ++column) {
            cellPoints_[row][column] = ScreenPointOf(world_, cells[column]->GetObject());
            const Vector3 position = cells[column]->GetTransform().GetPosition();
            // Each cell overwrites the row's x, so the last one read stays; Read matches creatures
            // to lanes by it.
            rowX_[row] = position.x;
            columnZ_[column] = position.z;
        }
    }
}

BattleView BattleViewReader::Read() const {
    BattleView view;
    if (ui_.lblMushroomCount) {
        const std::string& text = ui_.lblMushroomCount->text;
        // Parsing stops at the first character that is not part of the number, and text that
        // doesn't start with one leaves the count at 0.
        std::from_chars(text.data(), text.data() + text.size(), view.mushrooms);
    }
    view.columnZ = columnZ_;

    const auto rows = ui_.GetLaneRows();
    for (int row = 0; row < kFieldRows; ++row) {
        const std::vector<const CubeS*> cells = RowCells(*rows[row]);
        for (int column = 0; column < kRowCells && column < static_cast<int>(cells.size()); ++column) {
            CellView& cell = view.cells[row][column];
            cell.point = cellPoints_[row][column];
            cell.shown = cells[column]->GetObject().IsActiveInTree();
            // A free cell keeps its default fields; leaving here also keeps the dereference below
            // to occupied cells.
            if (cells[column]->IsFree()) continue;
            const Warrior& occupant = *cells[column]->Warrior_;
            cell.occupant = occupant.warriorType;
            cell.occupantZ = occupant.GetTransform().GetPosition().z;
            cell.burning = occupant.IsBurning();
        }
    }

    for (const Ref<EnemyS>& enemy : ui_.enemies) {
        if (!enemy) continue;
        const std::optional<CreatureKind> kind = CreatureKindOf(ui_, *enemy);
        const Vector3 position = enemy->GetTransform().GetPosition();
        // The match is exact float equality, so a creature counts only while its x is identical to
        // its lane's; its index in rowX_ is the row number.
        const auto lane = std::find(rowX_.begin(), rowX_.end(), position.x);
        if (!kind || lane == rowX_.end()) continue;
        // Creatures without energy are still listed, marked as not alive, so readers of the view
        // must check the flag.
        view.creatures.push_back({*kind, static_cast<int>(lane - rowX_.begin()), position.z, enemy->energy > 0.0f});
    }

    for (const Ref<Warrior>& warrior : ui_.warriors)
        if (warrior && warrior->mushroomS && warrior->mushroomS->GetObject().IsActiveInTree())
            view.shownMushrooms.push_back(ScreenPointOf(world_, warrior->mushroomS->GetObject()));

    for (const Ref<ButtonS>& decoration : ui_.buttons) {
        if (!decoration || !decoration->bt) continue;
        for (const DefenderEntry& entry : DefenderCatalogue()) {
            // The catalogue entry holds a pointer to a CanvasUI member; the decoration takes the
            // kind of the entry whose button is the very one it decorates.
            if (ui_.*entry.button != decoration->bt) continue;
            const Vector3 centre = decoration->bt->GetTransform().GetPosition();
            ShopButtonView shown{entry.kind, {centre.x, centre.y}};
            shown.locked = decoration->IsLocked();
            shown.checked = decoration->imgChk && decoration->imgChk->GetObject().IsActive();
            view.shop.push_back(shown);
        }
    }

    view.waveCount = static_cast<int>(ui_.waveCount);
    view.waveCountMax = static_cast<int>(ui_.waveCountMax);
    // With no message up, both flags stay false and the battle counts as running.
    if (const std::optional<EMessageType> shown = ui_.GetShownMessage()) {
        view.won = *shown == EMessageType::WIN;
        view.lost = *shown == EMessageType::LOST;
    }
    return view;
}

}  // namespace sg
