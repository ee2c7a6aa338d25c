// SPDX-License-Identifier: MIT
// What guides a player through a battle: the frame on the cell under the pointer, the
// countdown to the first wave, the final wave's banner and the cards that introduce
// the kinds.
#include <string>

#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"
#include "menus/CellHighlight.h"
#include "menus/KindIntroduction.h"
#include "menus/WaveNotice.h"
#include "platform/UI.h"
#include "scene/SceneUi.h"
#include "scene/UnitLooks.h"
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

constexpr Color kCream{1.0f, 0.93f, 0.74f, 1.0f};
constexpr Color kGold{1.0f, 0.80f, 0.16f, 1.0f};
constexpr Color kBacking{0.08f, 0.06f, 0.04f, 0.72f};

void BuildWaveNotice(SceneBuild& build, WaveNotice& notice) {
    SceneObject& game = *build.canvasUI.pnlGame;
    // Under the wave bar, over the trees at the field's far side.
    SceneObject& countdown = MakePanel(game, "pnlCountdown", {600.0f, 106.0f}, {300.0f, 34.0f}, {0, 0, 0, 0}, false);
    MakeImage(countdown, "imgCountdown", {600.0f, 106.0f}, {300.0f, 34.0f},
              MakeSprite("countdown", SpriteShape::RoundedRectangle, kBacking, {0, 0, 0, 0}));
    Text& label = MakeText(countdown, "lblCountdown", {600.0f, 106.0f}, {290.0f, 30.0f}, "", 20.0f, kCream);
    label.bold = true;
    countdown.SetActive(false);
    notice.pnlCountdown = countdown;
    notice.lblCountdown = label;

    // Across the middle of the field; it takes no pointer, so taps go through it.
    SceneObject& banner = MakePanel(game, "pnlFinalWave", {640.0f, 330.0f}, {1280.0f, 110.0f}, {0, 0, 0, 0}, false);
    MakeImage(banner, "imgFinalWave", {640.0f, 330.0f}, {1280.0f, 110.0f},
              MakeSprite("finalWave", SpriteShape::Rectangle, kBacking));
    MakeText(banner, "lblFinalWave", {640.0f, 330.0f}, {1000.0f, 90.0f}, "FINAL WAVE", 64.0f, kGold).bold = true;
    banner.SetActive(false);
    notice.pnlFinalWave = banner;
}

// Over the trees at the top left of the field, clear of the count-down under the wave bar.
constexpr Vector2 kCardCentre{262.0f, 160.0f};
constexpr Vector2 kCardSize{500.0f, 74.0f};

void BuildKindCards(SceneBuild& build, KindIntroduction& introduction) {
    for (const DefenderEntry& entry : DefenderCatalogue())
        introduction.cards.push_back({entry.kind, std::nullopt, TitleOf(entry.noun),
                                      std::string(GetDefenderLooks(entry.kind).almanacText),
                                      MakeDefenderPicture("card" + std::string(entry.name), entry.kind)});
    for (const CreatureEntry& entry : CreatureCatalogue())
        introduction.cards.push_back({std::nullopt, entry.kind, TitleOf(entry.noun),
                                      std::string(GetCreatureLooks(entry.kind).almanacText),
                                      MakeCreaturePicture("card" + std::string(entry.templateName), entry.kind)});

    // No blocking panel and no button: a tap through the card reaches the field.
    SceneObject& card = MakePanel(*build.canvasUI.pnlGame, "pnlKindCard", kCardCentre, kCardSize, {0, 0, 0, 0}, false);
    MakeImage(card, "imgKindCard", kCardCentre, kCardSize,
              MakeSprite("kindCard", SpriteShape::RoundedRectangle, kBacking, {0, 0, 0, 0}));
    const float left = kCardCentre.x - kCardSize.x * 0.5f;
    introduction.imgCardPicture =
        MakeImage(card, "imgKindPicture", {left + 42.0f, kCardCentre.y}, {58.0f, 58.0f}, introduction.cards.front().picture);
    constexpr float kTextWidth = 410.0f;
    const float textX = left + 82.0f + kTextWidth * 0.5f;
    Text& name = MakeText(card, "lblKindName", {textX, kCardCentre.y - 15.0f}, {kTextWidth, 26.0f}, "", 21.0f, kGold,
                          TextAlign::Left);
    name.bold = true;
    introduction.lblCardName = name;
    introduction.lblCardText =
        MakeText(card, "lblKindText", {textX, kCardCentre.y + 14.0f}, {kTextWidth, 24.0f}, "", 17.0f, kCream, TextAlign::Left);
    card.SetActive(false);
    introduction.pnlCard = card;
}

}  // namespace

void BuildGuide(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    CellHighlight& highlight = build.world.CreateObject(CellHighlight::kObjectName).Add<CellHighlight>();
    highlight.canvasUI = canvasUI;
    highlight.frame = BuildCellFrame(build);
    if (canvasUI.pnlGame)
        if (SceneObject* field = canvasUI.pnlGame->FindChild("fieldArea")) highlight.fieldArea = field->Get<PointerArea>();

    WaveNotice& notice = build.world.CreateObject(WaveNotice::kObjectName).Add<WaveNotice>();
    notice.canvasUI = canvasUI;
    if (canvasUI.pnlGame) BuildWaveNotice(build, notice);

    KindIntroduction& introduction = build.world.CreateObject(KindIntroduction::kObjectName).Add<KindIntroduction>();
    introduction.canvasUI = canvasUI;
    if (canvasUI.pnlGame) BuildKindCards(build, introduction);
}

}  // namespace sg
