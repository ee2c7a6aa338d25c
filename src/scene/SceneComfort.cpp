// SPDX-License-Identifier: MIT
// Player comfort: the pause button and its "PAUSED" overlay, the "2×" button, the hint
// strip over the field, the "KEYS" button of the main screen with its list, and the
// components that drive them.
//
// The overlay lies over every screen and the message box; it steps aside while a box
// is open, so the exit question asked from it can be answered.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/CanvasUI.h"
#include "menus/BattleSpeed.h"
#include "menus/FirstLevelHints.h"
#include "menus/GameKeys.h"
#include "menus/KeyboardControls.h"
#include "menus/PauseMenu.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePalette.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

// --- Layout (points, 1280 x 720) ---
constexpr Vector2 kScreenCentre{640.0f, 360.0f};
constexpr Vector2 kScreenSize{1280.0f, 720.0f};
constexpr Vector2 kPauseButtonCentre{848.0f, layout::kHudHeight * 0.5f};  // between wave bar and video
constexpr Vector2 kPauseButtonSize{96.0f, 60.0f};
constexpr Vector2 kSpeedButtonCentre{350.0f, layout::kHudHeight * 0.5f};  // between count and wave bar
constexpr Vector2 kSpeedButtonSize{96.0f, 60.0f};
constexpr Vector2 kHintCentre{640.0f, 548.0f};  // under the lowest lane, over the shop strip
constexpr Vector2 kHintSize{820.0f, 52.0f};
constexpr Vector2 kKeysButtonCentre{1180.0f, 48.0f};
constexpr Vector2 kKeysButtonSize{160.0f, 56.0f};

// --- Palette: the shared colours (ScenePalette.h), and the comfort's own ---
using namespace palette;
constexpr Color kInk{0.16f, 0.11f, 0.07f, 1.0f};
constexpr Color kBattleButton{0.55f, 0.36f, 0.20f, 1.0f};  // as the battle screen's exit
constexpr Color kHintBacking{0.08f, 0.06f, 0.04f, 0.78f};

struct KeyLine {
    std::string_view keys;
    std::string_view does;
};

// The pointer first, then the game's keys; a controller's buttons beside them.
constexpr KeyLine kPointerLine{"Mouse", "tap a square to place a defender, a mushroom to collect it"};

std::vector<KeyLine> KeyLines(std::span<const GameKey> keys, bool withPointer) {
    std::vector<KeyLine> lines;
    if (withPointer) lines.push_back(kPointerLine);
    // A key without a label is not the desktop's (the phone's back key).
    for (const GameKey& key : keys)
        if (!key.label.empty()) lines.push_back({key.label, key.does});
    return lines;
}

std::shared_ptr<const Sprite> Plate(std::string name, Color color) {
    return MakeSprite(std::move(name), SpriteShape::RoundedRectangle, color, kInk);
}

Button& MakeBoldButton(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, Color color,
                       std::string caption, float points, Color captionColor) {
    Button& button = MakeButton(parent, name, centre, size, Plate(name, color), std::move(caption), points, captionColor);
    if (Text* text = button.GetCaption()) text->bold = true;
    return button;
}

Button& BuildPauseButton(CanvasUI& canvasUI) {
    return MakeBoldButton(*canvasUI.pnlGame, "btPause", kPauseButtonCentre, kPauseButtonSize, kBattleButton, "PAUSE",
                          22.0f, kWhite);
}

void BuildPauseOverlay(SceneBuild& build, PauseMenu& pause) {
    SceneObject& overlay = MakePanel(build.ui, "pnlPause", kScreenCentre, kScreenSize, kVeil, true);
    MakeText(overlay, "lblPaused", {640.0f, 250.0f}, {900.0f, 90.0f}, "PAUSED", 72.0f, kCream).bold = true;
    pause.btResume = MakeBoldButton(overlay, "btResume", {640.0f, 370.0f}, {300.0f, 80.0f}, kPrimary, "RESUME", 32.0f,
                                    kDarkText);
    pause.btPauseExit = MakeBoldButton(overlay, "btPauseExit", {640.0f, 470.0f}, {300.0f, 80.0f}, kSecondary, "EXIT",
                                       32.0f, kWhite);
    MakeText(overlay, "lblPausedKeys", {640.0f, 545.0f}, {900.0f, 30.0f}, "P or Esc resumes too", 20.0f, kSoftText);
    overlay.SetActive(false);
    pause.pnlPause = overlay;
}

void BuildSpeedButton(CanvasUI& canvasUI, BattleSpeed& speed) {
    Button& button = MakeBoldButton(*canvasUI.pnlGame, "btSpeed", kSpeedButtonCentre, kSpeedButtonSize, kBattleButton,
                                    "2\u00d7", 26.0f, kWhite);
    // Lit: a gold frame while the battle runs at double speed.
    Image& lit = MakeImage(button.GetObject(), "imgSpeedOn", kSpeedButtonCentre, kSpeedButtonSize + Vector2{8.0f, 8.0f},
                           MakeSprite("speedOn", SpriteShape::Frame, kPrimary, kInk));
    lit.GetObject().SetActive(false);
    speed.btSpeed = button;
    speed.imgSpeedOn = lit;
}

void BuildHint(CanvasUI& canvasUI, FirstLevelHints& hints) {
    // No blocking panel and no button: a tap through the hint reaches the field.
    SceneObject& strip = MakePanel(*canvasUI.pnlGame, "pnlHint", kHintCentre, kHintSize, {0.0f, 0.0f, 0.0f, 0.0f}, false);
    MakeImage(strip, "imgHint", kHintCentre, kHintSize, Plate("hint", kHintBacking));
    Text& label = MakeText(strip, "lblHint", kHintCentre, {kHintSize.x - 24.0f, kHintSize.y}, "", 24.0f, kCream);
    label.bold = true;
    strip.SetActive(false);
    hints.pnlHint = strip;
    hints.lblHint = label;
    if (SceneObject* field = canvasUI.pnlGame->FindChild("fieldArea")) hints.fieldArea = field->Get<PointerArea>();
}

void BuildKeys(CanvasUI& canvasUI) {
    SceneObject& main = *canvasUI.pnlMain;
    Button& open = MakeBoldButton(main, "btKeys", kKeysButtonCentre, kKeysButtonSize, kSecondary, "KEYS", 24.0f, kWhite);

    // Over the main screen, blocking it until closed: the keyboard's keys on the left,
    // a controller's buttons on the right.
    SceneObject& list = MakePanel(main, "pnlKeys", kScreenCentre, kScreenSize, kVeil, true);
    MakeImage(list, "keysCard", kScreenCentre, {1220.0f, 660.0f}, MakeSprite("keysCard", SpriteShape::Rectangle, kCard));
    MakeText(list, "lblKeysTitle", {640.0f, 74.0f}, {800.0f, 50.0f}, "KEYS", 40.0f, kCream).bold = true;
    struct Column {
        const char* id;
        const char* title;
        std::vector<KeyLine> lines;
        float labelX;  // the labels end at labelX + 70
        float doesX;   // the descriptions start at doesX - 200
    };
    const Column columns[] = {
        {"keysLine", "KEYBOARD", KeyLines(GameKeys(), true), 150.0f, 430.0f},
        {"padLine", "CONTROLLER", KeyLines(PadButtons(), false), 780.0f, 1060.0f},
    };
    constexpr float kHeaderY = 124.0f;
    constexpr float kFirstLineY = 170.0f;
    constexpr float kLinePitch = 40.0f;
    for (const Column& column : columns) {
        MakeText(list, std::string(column.id) + "Header", {column.labelX + 140.0f, kHeaderY}, {500.0f, 34.0f},
                 column.title, 24.0f, kCream)
            .bold = true;
        for (std::size_t i = 0; i < column.lines.size(); ++i) {
            const float y = kFirstLineY + kLinePitch * static_cast<float>(i);
            const std::string id = column.id + std::to_string(i + 1);
            MakeText(list, id + "Keys", {column.labelX, y}, {140.0f, 34.0f}, std::string(column.lines[i].keys), 20.0f,
                     kPrimary, TextAlign::Right)
                .bold = true;
            MakeText(list, id + "Does", {column.doesX, y}, {400.0f, 36.0f}, std::string(column.lines[i].does), 16.0f,
                     kSoftText, TextAlign::Left);
        }
    }
    Button& close = MakeBoldButton(list, "btCloseKeys", {640.0f, 630.0f}, {240.0f, 64.0f}, kPrimary, "CLOSE", 28.0f,
                                   kDarkText);
    list.SetActive(false);

    const Ref<SceneObject> panel(list);
    open.onClick.Subscribe([panel] {
        if (panel) panel->SetActive(true);
    });
    close.onClick.Subscribe([panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace

void BuildComfort(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    World& world = build.world;

    PauseMenu& pause = world.CreateObject(PauseMenu::kObjectName).Add<PauseMenu>();
    pause.canvasUI = canvasUI;
    KeyboardControls& keys = world.CreateObject(KeyboardControls::kObjectName).Add<KeyboardControls>();
    keys.canvasUI = canvasUI;
    keys.pauseMenu = pause;
    BattleSpeed& speed = world.CreateObject(BattleSpeed::kObjectName).Add<BattleSpeed>();
    speed.canvasUI = canvasUI;
    speed.pauseMenu = pause;
    keys.battleSpeed = speed;
    FirstLevelHints& hints = world.CreateObject(FirstLevelHints::kObjectName).Add<FirstLevelHints>();
    hints.canvasUI = canvasUI;
    hints.pauseMenu = pause;

    if (canvasUI.pnlGame) {
        pause.btPause = BuildPauseButton(canvasUI);
        BuildSpeedButton(canvasUI, speed);
        BuildHint(canvasUI, hints);
    }
    BuildPauseOverlay(build, pause);
    if (canvasUI.pnlMain) BuildKeys(canvasUI);
}

}  // namespace sg
