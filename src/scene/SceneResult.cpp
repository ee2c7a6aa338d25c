// SPDX-License-Identifier: MIT
// The result of a battle: a tall card that stands in for the message box's backing while
// a WIN or LOST box is shown (the box's text and "OK" stay on it), its "RETRY" and
// "NEXT" beside "OK", and the mark on the field over the lane that broke.
//
// Layout at 1280 x 720, around the box's own text (y 300) and answers (y 440): the stars
// and what they take above, the mushrooms and creatures between, the lanes below.
#include <string>

#include "battle/CanvasUI.h"
#include "menus/GiftPanelCode.h"
#include "menus/ResultPanel.h"
#include "platform/Model.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

constexpr float kCentreX = 640.0f;
constexpr Color kCard{0.21f, 0.16f, 0.11f, 1.0f};  // as the message box
constexpr Color kCream{1.0f, 0.93f, 0.74f, 1.0f};
constexpr Color kSoftText{0.82f, 0.86f, 0.80f, 1.0f};
constexpr Color kDarkText{0.16f, 0.09f, 0.03f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPrimary{0.96f, 0.66f, 0.18f, 1.0f};
constexpr Color kSecondary{0.20f, 0.44f, 0.72f, 1.0f};
constexpr Color kOutline{0.10f, 0.07f, 0.04f, 1.0f};
constexpr Color kStarGold{1.0f, 0.80f, 0.16f, 1.0f};
constexpr Color kStarBlack{0.16f, 0.16f, 0.18f, 1.0f};
constexpr Color kBroke{0.95f, 0.30f, 0.20f, 1.0f};
constexpr Color kBreachMark{0.95f, 0.22f, 0.16f, 1.0f};

constexpr float kStarsY = 150.0f;
constexpr float kRuleY = 220.0f;
constexpr float kCountsY = 372.0f;
constexpr float kAnswersY = 440.0f;  // the box's own buttons
constexpr float kLanesTitleY = 520.0f;
constexpr float kLanePitch = 150.0f;
constexpr float kLanesY = 592.0f;  // the middle of a lane's column

Button& MakeAnswer(SceneObject& parent, std::string name, float x, std::string caption, Color color, Color captionColor) {
    Button& button = MakeButton(parent, name, {x, kAnswersY}, {230.0f, 78.0f},
                                MakeSprite(name, SpriteShape::RoundedRectangle, color, kOutline), std::move(caption), 30.0f,
                                captionColor);
    button.GetCaption()->bold = true;
    return button;
}

void BuildLanes(SceneObject& card, ResultPanel& panel) {
    MakeText(card, "lblLanesTitle", {kCentreX, kLanesTitleY}, {800.0f, 28.0f}, "DEFENDERS LOST, LANE BY LANE", 18.0f,
             kSoftText)
        .bold = true;
    panel.lanesCentre = {kCentreX, kLanesY};
    panel.lanePitch = kLanePitch;
    // Made side by side; the panel moves the open ones to stand centred.
    for (int lane = 1; lane <= ResultPanel::kLanes; ++lane) {
        const float x = kCentreX + kLanePitch * static_cast<float>(lane - 3);
        const std::string id = "resultLane" + std::to_string(lane);
        SceneObject& column = MakeElement(card, id, {x, kLanesY}, {140.0f, 110.0f});
        MakeText(column, id + "Name", {x, 558.0f}, {140.0f, 30.0f}, "LANE " + std::to_string(lane), 22.0f, kCream).bold = true;
        Text& lost = MakeText(column, id + "Lost", {x, 592.0f}, {140.0f, 28.0f}, "", 20.0f, kSoftText);
        Text& broke = MakeText(column, id + "Broke", {x, 626.0f}, {140.0f, 28.0f}, "BROKE", 22.0f, kBroke);
        broke.bold = true;
        ResultPanel::LaneColumn& slot = panel.lanes[static_cast<std::size_t>(lane - 1)];
        slot.column = column;
        slot.lblLost = lost;
        slot.broke = broke.GetObject();
    }
}

// A red strip over the lane from its last cell past the lose line, with a tall post at
// the line: seen beside the result's card, over the creature that got through.
SceneObject& BuildBreachMark(SceneBuild& build) {
    SceneObject& mark = build.world.CreateObject("breachMark", &build.field);
    const float fromZ = layout::CellZ(layout::kCellsPerRow - 1) + layout::kCellSize * 0.5f;
    const float length = layout::kFieldFarZ - fromZ;
    mark.GetTransform().SetPosition({layout::kRowX[0], 0.0f, fromZ + length * 0.5f});
    Model& model = mark.Add<Model>();
    model.shapes.push_back(Shape{ShapeKind::Box, {0.0f, 0.1f, 0.0f}, {1.9f, 0.04f, length}, kBreachMark, 0, 0.0f, true});
    // A post at the lose line, over the palisade.
    const float lineZ = layout::kLoseLineZ - (fromZ + length * 0.5f);
    model.shapes.push_back(Shape{ShapeKind::Box, {0.0f, 1.2f, lineZ}, {0.35f, 2.4f, 0.35f}, kBreachMark, 0, 0.0f, true});
    mark.SetActive(false);
    return mark;
}

}  // namespace

void BuildResult(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    ResultPanel& panel = build.world.CreateObject(ResultPanel::kObjectName).Add<ResultPanel>();
    panel.canvasUI = canvasUI;
    panel.breachMark = BuildBreachMark(build);
    if (!canvasUI.pnlMessage) return;
    SceneObject& veil = canvasUI.pnlMessage->GetObject();
    SceneObject* card = veil.FindChild("pnlResult");
    if (!card) return;
    panel.pnlResult = card;
    panel.messagePlate = veil.FindChild("messageBox");

    // A flat card with a thin cream edge, as large as the screen allows under the top band.
    MakeImage(*card, "resultEdge", {kCentreX, 360.0f}, {884.0f, 644.0f}, MakeSprite("resultEdge", SpriteShape::Rectangle, kCream));
    MakeImage(*card, "resultCard", {kCentreX, 360.0f}, {878.0f, 638.0f}, MakeSprite("resultCard", SpriteShape::Rectangle, kCard));
    panel.spriteStar = MakeSprite("resultStar", SpriteShape::Star, kStarGold, kOutline);
    panel.spriteBlack = MakeSprite("resultStarBlack", SpriteShape::Star, kStarBlack, {0.05f, 0.05f, 0.05f, 1.0f});
    for (int k = 0; k < 3; ++k) {
        const float x = kCentreX + 96.0f * static_cast<float>(k - 1);
        panel.imgStars[static_cast<std::size_t>(k)] =
            MakeImage(*card, "imgResultStar" + std::to_string(k + 1), {x, kStarsY - (k == 1 ? 10.0f : 0.0f)}, {84.0f, 84.0f},
                      panel.spriteBlack);
    }
    panel.lblStarRule = MakeText(*card, "lblStarRule", {kCentreX, kRuleY}, {840.0f, 28.0f}, "", 18.0f, kSoftText);
    panel.lblKept = MakeText(*card, "lblKept", {kCentreX - 200.0f, kCountsY}, {380.0f, 32.0f}, "", 22.0f, kCream);
    panel.lblDefeated = MakeText(*card, "lblDefeated", {kCentreX + 200.0f, kCountsY}, {380.0f, 32.0f}, "", 22.0f, kCream);
    // Beside the box's own "OK", which stays in the middle.
    panel.btRetry = MakeAnswer(*card, "btRetry", kCentreX - 260.0f, "RETRY", kSecondary, kWhite);
    panel.btNext = MakeAnswer(*card, "btNext", kCentreX + 260.0f, "NEXT", kPrimary, kDarkText);
    BuildLanes(*card, panel);
}

}  // namespace sg
