// SPDX-License-Identifier: MIT
// Framing the cell under the pointer.
#include "menus/CellHighlight.h"

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/RemoveTool.h"
#include "platform/Camera.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"

namespace sg {

void CellHighlight::FrameStep() {
    CubeS* cell = GetCell();
    if (!frame) return;
    SceneObject& object = frame->GetObject();
    object.SetActive(cell != nullptr);
    if (!cell) return;
    const Vector3 at = cell->GetTransform().GetPosition();
    if (object.GetTransform().GetPosition() != at) object.GetTransform().SetPosition(at);
    Paint(cell->IsFree() ? kFree : kTaken);
}

CubeS* CellHighlight::GetCell() const {
    if (!canvasUI || canvasUI->warType == EWarType::Pause || !canvasUI->selectedWarrior) return nullptr;
    World& world = GetWorld();
    const std::optional<Vector2> pointer = world.GetInput().GetPointerPosition();
    if (!pointer || !fieldArea || world.GetPointerRouter().HitTest(*pointer) != &fieldArea->GetObject()) return nullptr;
    const Camera* camera = world.GetMainCamera();
    if (!camera) return nullptr;
    const std::optional<RaycastHit> hit = world.Raycast(camera->ScreenRay(*pointer));
    // As a tap would: only a cell that is the first thing the ray meets.
    CubeS* cell = hit ? dynamic_cast<CubeS*>(hit->gameComponent) : nullptr;
    // With the REMOVE tool a tap acts on a defender only: a free cell shows nothing.
    if (cell && canvasUI->removeTool && canvasUI->removeTool->IsChosen() && cell->IsFree()) return nullptr;
    return cell;
}

void CellHighlight::Paint(Color color) {
    for (Shape& shape : frame->shapes)
        if (shape.color != color) shape.color = color;
}

const CellHighlight* CellHighlight::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<CellHighlight>() : nullptr;
}

}  // namespace sg
