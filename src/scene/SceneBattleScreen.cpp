// SPDX-License-Identifier: MIT
// The battle screen: the field's pointer area, the panel of health bars, the top band
// (mushrooms, wave bar, video, exit), the shop strip and the floating "+90".
//
// Layout at 1280 x 720: the top band holds the counters, the field shows between it
// and the shop strip (no cell lies below y 500), and the strip's eight buttons run
// left to right in the order of the controller's `buttons`, with the narrow REMOVE
// tool in the room left at the right end.
#include <span>
#include <string>

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/CountTextS.h"
#include "battle/RemoveTool.h"
#include "battle/SimpleBarWave.h"
#include "battle/UnitCatalogue.h"
#include "menus/ShopFeedback.h"
#include "platform/Audio.h"
#include "platform/SoundCue.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "platform/ads/DisplayAdNetwork.h"
#include "scene/SceneAudio.h"
#include "scene/SceneBuild.h"
#include "scene/SceneGlyphs.h"
#include "scene/SceneLayout.h"
#include "scene/SceneUi.h"
#include "scene/UnitLooks.h"

namespace sg {

namespace {

constexpr Vector2 kScreenCentre{640.0f, 360.0f};
constexpr Vector2 kScreenSize{1280.0f, 720.0f};
constexpr Color kNone{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kInk{0.16f, 0.11f, 0.07f, 1.0f};
constexpr Color kParchment{0.95f, 0.89f, 0.72f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kCap{0.84f, 0.30f, 0.10f, 1.0f};  // the mushroom icon, as on the field
constexpr Color kGold{1.0f, 0.85f, 0.2f, 1.0f};

constexpr float kBandY = layout::kHudHeight * 0.5f;
constexpr float kStripY = (layout::kShopStripTop + 720.0f) * 0.5f;
// The buttons sit above the banner's strip, so a banner ad never hides a cost.
constexpr float kShopButtonsY = (layout::kShopStripTop + 720.0f - kBannerHeightPoints) * 0.5f;

std::shared_ptr<const Sprite> MushroomIcon() {
    return MakeGlyphSprite("mushroom", SpriteShape::Glyph, kCap, kInk, glyphs::Mushroom());
}

void BuildFieldArea(SceneObject& game, CanvasUI& canvasUI) {
    // Under everything else on the screen: a tap reaches it only where nothing else is.
    PointerArea& area = MakeElement(game, "fieldArea", kScreenCentre, kScreenSize).Add<PointerArea>();
    const Ref<CanvasUI> ui(canvasUI);
    area.onPointerDown.Subscribe([ui](Vector2 position) {
        if (ui) ui->OnPointerDown(position);
    });
    area.onDrag.Subscribe([ui](Vector2 position) {
        if (ui) ui->OnDrag(position);
    });
    area.onPointerUp.Subscribe([ui](Vector2 position) {
        if (ui) ui->OnPointerUp(position);
    });
}

void BuildTopBand(SceneObject& game, CanvasUI& canvasUI, ShopFeedback& feedback) {
    MakePanel(game, "topBand", {640.0f, kBandY}, {1280.0f, layout::kHudHeight}, {0.08f, 0.06f, 0.04f, 0.35f}, false);

    MakePanel(game, "mushroomCounter", {122.0f, kBandY}, {212.0f, 60.0f}, kParchment, false);
    // A refused purchase flashes the counter red, under the count.
    Image& flash = MakeImage(game, "imgCounterFlash", {122.0f, kBandY}, {212.0f, 60.0f},
                             MakeSprite("counterFlash", SpriteShape::Rectangle, {0.90f, 0.25f, 0.15f, 1.0f}));
    flash.GetObject().SetActive(false);
    feedback.imgCounterFlash = flash;
    MakeImage(game, "imgMushroomCount", {50.0f, kBandY}, {46.0f, 46.0f}, MushroomIcon());
    Text& count = MakeText(game, "lblMushroomCount", {148.0f, kBandY + 1.0f}, {128.0f, 48.0f}, "0", 34.0f, kInk, TextAlign::Left);
    count.bold = true;
    canvasUI.lblMushroomCount = count;

    SceneObject& wave = MakeElement(game, "simpleBarWave", {600.0f, kBandY}, {380.0f, 30.0f});
    FillBar& fill = wave.Add<FillBar>();
    fill.fillColor = {0.90f, 0.62f, 0.0f, 1.0f};
    fill.backColor = {0.1f, 0.08f, 0.06f, 0.85f};
    fill.SetValue(0.0f, 1.0f);
    SimpleBarWave& bar = wave.Add<SimpleBarWave>();
    bar.fillBar = fill;
    Text& caption = MakeText(wave, "lblWave", {600.0f, kBandY}, {380.0f, 30.0f}, "WAVES", 18.0f, kWhite);
    caption.bold = true;
    bar.lblWave = caption;
    canvasUI.simpleBarWave = bar;

    // A video for 200 mushrooms: the film icon, the amount, the mushroom.
    Button& video = MakeButton(game, "btVideo", {1010.0f, kBandY}, {210.0f, 60.0f},
                               MakeSprite("btVideo", SpriteShape::RoundedRectangle, {0.0f, 0.45f, 0.70f, 1.0f}, kInk), "+200", 28.0f);
    if (Text* amount = video.GetCaption()) {
        amount->bold = true;
        amount->GetTransform().SetPosition({1022.0f, kBandY, 0.0f});
        amount->Get<UIRect>()->size = {90.0f, 44.0f};
    }
    MakeImage(video.GetObject(), "imgVideo", {937.0f, kBandY}, {50.0f, 42.0f},
              MakeSprite("video", SpriteShape::Video, {0.95f, 0.95f, 0.95f, 1.0f}, {0.0f, 0.45f, 0.70f, 1.0f}));
    MakeImage(video.GetObject(), "imgVideoMushroom", {1085.0f, kBandY}, {36.0f, 36.0f}, MushroomIcon());
    canvasUI.btVideo = video;

    Button& exit = MakeButton(game, "btHomeGame", {1212.0f, kBandY}, {112.0f, 60.0f},
                              MakeSprite("btHomeGame", SpriteShape::RoundedRectangle, {0.55f, 0.36f, 0.20f, 1.0f}, kInk), "Exit", 26.0f);
    if (Text* caption = exit.GetCaption()) caption->bold = true;
    canvasUI.btHomeGame = exit;
}

ButtonS& BuildShopButton(SceneObject& strip, CanvasUI& canvasUI, const DefenderEntry& entry, float x) {
    const float y = kShopButtonsY;
    const std::string name(entry.buttonName);
    SceneObject& object = MakeElement(strip, name, {x, y}, {layout::kShopButtonWidth, layout::kShopButtonHeight});
    object.Add<Image>().sprite = MakeSprite(name, SpriteShape::RoundedRectangle, kParchment, kInk);
    Button& button = object.Add<Button>();
    ButtonS& decoration = object.Add<ButtonS>();
    decoration.bt = button;

    // The caption is the first text: the kind's name, then its cost below the picture.
    Text& title = MakeText(object, "title", {x, y - 37.0f}, {124.0f, 22.0f},
                           std::string(GetDefenderLooks(entry.kind).stripTitle), 17.0f, kInk);
    title.bold = true;
    decoration.img =
        MakeImage(object, "img", {x, y - 2.0f}, {66.0f, 50.0f}, MakeDefenderPicture(name + "Picture", entry.kind));
    MakeImage(object, "imgCost", {x - 26.0f, y + 36.0f}, {24.0f, 24.0f}, MushroomIcon());
    Text& cost = MakeText(object, "txt", {x + 12.0f, y + 36.0f}, {60.0f, 26.0f}, std::to_string(entry.cost), 22.0f, kInk);
    cost.bold = true;
    decoration.txt = cost;
    // Selected: a gold frame round the whole button, and a check mark on its corner.
    decoration.imgChk = MakeImage(object, "imgChk", {x, y}, {layout::kShopButtonWidth + 8.0f, layout::kShopButtonHeight + 8.0f},
                                  MakeSprite("selected", SpriteShape::Frame, kGold, kInk));
    MakeImage(decoration.imgChk->GetObject(), "imgCheckMark", {x + 50.0f, y - 36.0f}, {34.0f, 34.0f},
              MakeSprite("check", SpriteShape::Check, kGold, kInk));
    decoration.imgChk->GetObject().SetActive(false);

    // Locked: the button is dimmed and carries a padlock.
    Image& lock = MakeImage(object, "imgLock", {x, y}, {layout::kShopButtonWidth, layout::kShopButtonHeight},
                            MakeSprite("locked", SpriteShape::Rectangle, {0.05f, 0.04f, 0.03f, 0.62f}));
    MakeImage(lock.GetObject(), "imgLockIcon", {x, y + 2.0f}, {48.0f, 48.0f},
              MakeSprite("lock", SpriteShape::Lock, {0.85f, 0.78f, 0.55f, 1.0f}, kInk));
    decoration.imgLock = lock;

    canvasUI.*entry.button = button;
    return decoration;
}

// Too dear: a grey veil over the whole button, which still takes its click.
Image& BuildShopDim(ButtonS& decoration) {
    SceneObject& object = decoration.GetObject();
    const Vector3 centre = object.GetTransform().GetPosition();
    Image& dim = MakeImage(object, "imgDim", {centre.x, centre.y}, {layout::kShopButtonWidth, layout::kShopButtonHeight},
                           MakeSprite("tooDear", SpriteShape::RoundedRectangle, {0.20f, 0.18f, 0.16f, 0.55f}, {0.0f, 0.0f, 0.0f, 0.0f}));
    dim.GetObject().SetActive(false);
    return dim;
}

// The REMOVE tool: a cross, its name, and the keys that choose it.
void BuildRemoveButton(SceneObject& strip, CanvasUI& canvasUI) {
    constexpr float kWidth = 68.0f;
    constexpr float kRightMargin = 4.0f;
    const float x = 1280.0f - kRightMargin - kWidth * 0.5f;
    const float y = kShopButtonsY;
    const Vector2 size{kWidth, layout::kShopButtonHeight};
    Button& button = MakeButton(strip, "btRemove", {x, y}, size,
                                MakeSprite("btRemove", SpriteShape::RoundedRectangle, kParchment, kInk), "REMOVE", 13.0f,
                                kInk);
    if (Text* caption = button.GetCaption()) {
        caption->bold = true;
        caption->GetTransform().SetPosition({x, y - 37.0f, 0.0f});
        caption->Get<UIRect>()->size = {kWidth - 4.0f, 20.0f};
    }
    constexpr Color kCrossRed{0.78f, 0.16f, 0.12f, 1.0f};
    MakeImage(button.GetObject(), "imgRemove", {x, y - 2.0f}, {40.0f, 40.0f},
              MakeGlyphSprite("remove", SpriteShape::Glyph, kCrossRed, kInk, glyphs::Cross()));
    MakeText(button.GetObject(), "lblRemoveKeys", {x, y + 36.0f}, {kWidth - 4.0f, 22.0f}, "R", 16.0f, kInk).bold = true;

    RemoveTool& tool = button.GetObject().Add<RemoveTool>();
    tool.canvasUI = canvasUI;
    tool.bt = button;
    tool.imgChk = MakeImage(button.GetObject(), "imgChk", {x, y}, size + Vector2{8.0f, 8.0f},
                            MakeSprite("selected", SpriteShape::Frame, kGold, kInk));
    MakeImage(tool.imgChk->GetObject(), "imgCheckMark", {x + 20.0f, y - 36.0f}, {26.0f, 26.0f},
              MakeSprite("check", SpriteShape::Check, kGold, kInk));
    tool.imgChk->GetObject().SetActive(false);
    canvasUI.removeTool = tool;
}

void BuildShopStrip(SceneObject& game, CanvasUI& canvasUI, ShopFeedback& feedback) {
    SceneObject& strip = MakePanel(game, "shopStrip", {640.0f, kStripY}, {1280.0f, 720.0f - layout::kShopStripTop},
                                   {0.30f, 0.20f, 0.12f, 0.92f}, false);
    // Left to right in the shop's order, which is also the order of `buttons`: it
    // decides what each level unlocks.
    const std::span<const DefenderEntry* const> shop = DefendersInShopOrder();
    const float first = 640.0f - layout::kShopButtonPitch * (static_cast<float>(shop.size() - 1) * 0.5f);
    for (std::size_t i = 0; i < shop.size(); ++i) {
        const float x = first + layout::kShopButtonPitch * static_cast<float>(i);
        ButtonS& decoration = BuildShopButton(strip, canvasUI, *shop[i], x);
        canvasUI.buttons.emplace_back(decoration);
        feedback.dims.emplace_back(BuildShopDim(decoration));
    }
    BuildRemoveButton(strip, canvasUI);
}

void BuildMushroomAddLabel(SceneObject& game, CanvasUI& canvasUI) {
    Text& label = MakeText(game, "lblMushAddCount", kScreenCentre, {160.0f, 56.0f}, "+90", 42.0f, kGold);
    label.bold = true;
    SceneObject& object = label.GetObject();
    object.Add<CountTextS>();
    SoundCue& cue = object.Add<SoundCue>();
    cue.label = label;
    AudioSource& source = object.Add<AudioSource>();
    source.clip = GetSceneSound(SceneSound::MushroomCollect);
    cue.audioSource = source;
    object.SetActive(false);
    canvasUI.lblMushAddCount = label;
}

}  // namespace

void BuildBattleScreen(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    SceneObject& game = MakePanel(build.ui, "pnlGame", kScreenCentre, kScreenSize, kNone, false);
    canvasUI.pnlGame = game;

    BuildFieldArea(game, canvasUI);
    canvasUI.pnlBase = MakePanel(game, "pnlBase", kScreenCentre, kScreenSize, kNone, false);
    ShopFeedback& feedback = build.world.CreateObject(ShopFeedback::kObjectName).Add<ShopFeedback>();
    feedback.canvasUI = canvasUI;
    BuildTopBand(game, canvasUI, feedback);
    BuildShopStrip(game, canvasUI, feedback);
    BuildMushroomAddLabel(game, canvasUI);  // last: it floats over everything of the battle
}

}  // namespace sg
