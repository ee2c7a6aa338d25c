// SPDX-License-Identifier: MIT
// What guides a player through a battle: the frame on the cell under the pointer.
#include <string>

#include "battle/CanvasUI.h"
#include "menus/CellHighlight.h"
#include "platform/Model.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"

namespace sg {

namespace {

constexpr float kFrameSide = 1.84f;   // just round the drawn tile
constexpr float kFrameBar = 0.14f;    // the width of each side
constexpr float kFrameHeight = 0.09f; // over the tile, under every figure's feet

Model& BuildCellFrame(SceneBuild& build) {
    SceneObject& object = build.world.CreateObject("cellFrame", &build.field);
    Model& model = object.Add<Model>();
    const float half = (kFrameSide - kFrameBar) * 0.5f;
    auto bar = [&](Vector3 offset, Vector3 size) {
        model.shapes.push_back(Shape{ShapeKind::Box, offset, size, CellHighlight::kFree, 0, 0.0f, true});
    };
    bar({-half, kFrameHeight, 0.0f}, {kFrameBar, 0.02f, kFrameSide});
    bar({half, kFrameHeight, 0.0f}, {kFrameBar, 0.02f, kFrameSide});
    bar({0.0f, kFrameHeight, -half}, {kFrameSide, 0.02f, kFrameBar});
    bar({0.0f, kFrameHeight, half}, {kFrameSide, 0.02f, kFrameBar});
    object.SetActive(false);
    return model;
}

}  // namespace

void BuildGuide(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    CellHighlight& highlight = build.world.CreateObject(CellHighlight::kObjectName).Add<CellHighlight>();
    highlight.canvasUI = canvasUI;
    highlight.frame = BuildCellFrame(build);
    if (canvasUI.pnlGame)
        if (SceneObject* field = canvasUI.pnlGame->FindChild("fieldArea")) highlight.fieldArea = field->Get<PointerArea>();
}

}  // namespace sg
