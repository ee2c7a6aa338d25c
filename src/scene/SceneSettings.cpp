// SPDX-License-Identifier: MIT
// The settings: the component that keeps them, the "SETTINGS" button of the main
// screen, the settings screen with its reset question, and the mute mark.
//
// The screen lies over the main screen it is opened from; the mute mark sits in the
// bottom-left corner over every screen, where the shop strip leaves room, and takes
// no pointer input.
#include <memory>
#include <string>
#include <utility>

#include "battle/CanvasUI.h"
#include "menus/GameSettings.h"
#include "menus/SettingsScreen.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneGlyphs.h"
#include "scene/ScenePalette.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

// --- Layout (points, 1280 x 720) ---
constexpr Vector2 kScreenCentre{640.0f, 360.0f};
// The settings screen and the veil of its question both use this size, so each covers everything
// beneath.
constexpr Vector2 kScreenSize{1280.0f, 720.0f};
constexpr Vector2 kOpenButtonCentre{110.0f, 48.0f};  // the main screen's top left; KEYS is top right
constexpr Vector2 kOpenButtonSize{180.0f, 56.0f};
constexpr Vector2 kMuteMarkCentre{38.0f, 630.0f};     // left of the shop strip's first button
constexpr Vector2 kMuteMarkSize{52.0f, 52.0f};
constexpr float kLabelX = 300.0f;  // the row names end at kLabelX + half their width
// Volume rows and switches share this centre. In a volume row "-" spans 500 to 580, the bar 610 to
// 870, "+" 900 to 980, and the percentage starts at 1010.
constexpr float kControlX = 740.0f;
// Rows are 85 apart, leaving 23 points between controls 62 high. BuildScreen picks them by index,
// so the order matters.
constexpr float kRowY[] = {160.0f, 245.0f, 330.0f, 415.0f, 500.0f};  // music, effects, sound, full screen, ads
constexpr Vector2 kStepSize{80.0f, 62.0f};
constexpr Vector2 kBarSize{260.0f, 30.0f};
constexpr Vector2 kSwitchSize{400.0f, 62.0f};

// --- Palette: the shared colours (ScenePalette.h), and the settings' own ---
using namespace palette;
constexpr Color kInk{0.10f, 0.07f, 0.04f, 1.0f};
constexpr Color kDanger{0.70f, 0.20f, 0.14f, 1.0f};
constexpr Color kPlateOfMark{0.08f, 0.06f, 0.04f, 0.8f};

std::shared_ptr<const Sprite> Plate(std::string name, Color color) {
    return MakeSprite(std::move(name), SpriteShape::RoundedRectangle, color, kInk);
}

// The name serves both the button and its plate. It is copied into each rather than moved, because
// the order in which arguments are evaluated is not fixed and a move could empty it before the
// other use.
Button& MakeBold(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, Color color, std::string caption,
                 float points, Color captionColor) {
    Button& button = MakeButton(parent, name, centre, size, Plate(name, color), std::move(caption), points, captionColor);
    button.GetCaption()->bold = true;
    return button;
}

// Right-aligned in a box 300 wide, so every name ends at x 450, clear of the leftmost control at
// 500.
void MakeRowName(SceneObject& screen, const char* id, float y, const char* name) {
    MakeText(screen, id, {kLabelX, y}, {300.0f, 50.0f}, name, 30.0f, kCream, TextAlign::Right).bold = true;
}

// "-", a bar with the percentage beside it, "+".
void MakeVolumeRow(SceneObject& screen, const std::string& id, float y, const char* name, Ref<Button>& down,
                   Ref<Button>& up, Ref<FillBar>& bar, Ref<Text>& label) {
    // The id is the stem of all the element names: "Music" gives lblMusicName, btMusicDown,
    // btMusicUp, barMusic and lblMusic. The temporary string behind c_str() lives until the call
    // returns, which is long enough because the name is copied into the element.
    MakeRowName(screen, ("lbl" + id + "Name").c_str(), y, name);
    down = MakeBold(screen, "bt" + id + "Down", {kControlX - 200.0f, y}, kStepSize, kSecondary, "-", 40.0f, kWhite);
    up = MakeBold(screen, "bt" + id + "Up", {kControlX + 200.0f, y}, kStepSize, kSecondary, "+", 40.0f, kWhite);
    // Only the colours are set here; the bar gets no level, just as the percentage below starts as
    // empty text.
    SceneObject& track = MakeElement(screen, "bar" + id, {kControlX, y}, kBarSize);
    FillBar& fill = track.Add<FillBar>();
    fill.fillColor = kPrimary;
    fill.backColor = {0.03f, 0.06f, 0.05f, 0.9f};
    bar = fill;
    label = MakeText(screen, "lbl" + id, {kControlX + 330.0f, y}, {120.0f, 50.0f}, "", 30.0f, kCream, TextAlign::Left);
    label->bold = true;
}

// The veil is a pointer-blocking panel over the whole screen, so the controls behind it cannot be
// pressed while the question is open. Card, texts and answers are its children, and one SetActive
// shows or hides them all.
void BuildResetQuestion(SceneObject& screen, SettingsScreen& settings) {
    SceneObject& veil = MakePanel(screen, "pnlResetQuestion", kScreenCentre, kScreenSize, kVeil, true);
    MakeImage(veil, "resetCard", kScreenCentre, {760.0f, 320.0f},
              MakeSprite("resetCard", SpriteShape::RoundedRectangle, kMessageBox, kCream));
    MakeText(veil, "lblResetQuestion", {640.0f, 290.0f}, {700.0f, 60.0f}, "RESET ALL PROGRESS?", 36.0f, kCream).bold = true;
    MakeText(veil, "lblResetWhat", {640.0f, 345.0f}, {700.0f, 40.0f},
             "Every level and star is forgotten. Settings stay.", 22.0f, kSoftText);
    settings.btResetYes = MakeBold(veil, "btResetYes", {500.0f, 430.0f}, {230.0f, 78.0f}, kDanger, "RESET", 30.0f, kWhite);
    // The harmless answer wears the main-choice colour and the reset the danger colour. The
    // buttons end at 615 and start at 665, leaving 50 points between them.
    settings.btResetNo = MakeBold(veil, "btResetNo", {780.0f, 430.0f}, {230.0f, 78.0f}, kPrimary, "KEEP", 30.0f, kDarkText);
    veil.SetActive(false);
    settings.pnlResetQuestion = veil;
}

void BuildScreen(SceneBuild& build, SettingsScreen& settings) {
    // An opaque background that also blocks the pointer, since the main screen may still be there
    // underneath.
    SceneObject& screen = MakePanel(build.ui, "pnlSettings", kScreenCentre, kScreenSize, kMenuBackground, true);
    settings.pnlSettings = screen;
    MakeText(screen, "pnlSettingsTitle", {640.0f, 52.0f}, {900.0f, 60.0f}, "SETTINGS", 44.0f, kCream).bold = true;
    settings.btHomeSettings =
        MakeBold(screen, "btHomeSettings", {110.0f, 52.0f}, {180.0f, 60.0f}, kSecondary, "HOME", 24.0f, kWhite);

    MakeVolumeRow(screen, "Music", kRowY[0], "MUSIC", settings.btMusicDown, settings.btMusicUp, settings.barMusic,
                  settings.lblMusic);
    MakeVolumeRow(screen, "Effects", kRowY[1], "EFFECTS", settings.btEffectsDown, settings.btEffectsUp,
                  settings.barEffects, settings.lblEffects);
    MakeRowName(screen, "lblSoundName", kRowY[2], "SOUND");
    // The switches are built with empty captions, unlike the fixed ones on HOME and RESET
    // PROGRESS, and are handed over through their references.
    settings.btSound = MakeBold(screen, "btSound", {kControlX, kRowY[2]}, kSwitchSize, kPrimary, "", 28.0f, kDarkText);
    MakeRowName(screen, "lblFullScreenName", kRowY[3], "FULL SCREEN");
    settings.btFullScreen =
        MakeBold(screen, "btFullScreen", {kControlX, kRowY[3]}, kSwitchSize, kPrimary, "", 28.0f, kDarkText);
    MakeRowName(screen, "lblAdsName", kRowY[4], "ADS");
    settings.btAds = MakeBold(screen, "btAds", {kControlX, kRowY[4]}, kSwitchSize, kPrimary, "", 28.0f, kDarkText);
    // The note's centre is 46 below the row's: the switch reaches 31 down and the note 13 up,
    // which leaves 2 points between them.
    settings.lblAdsNote = MakeText(screen, "lblAdsNote", {kControlX, kRowY[4] + 46.0f}, {400.0f, 26.0f}, "", 18.0f, kSoftText);

    settings.btResetProgress =
        MakeBold(screen, "btResetProgress", {640.0f, 615.0f}, {360.0f, 64.0f}, kDanger, "RESET PROGRESS", 26.0f, kWhite);
    settings.lblResetDone = MakeText(screen, "lblResetDone", {640.0f, 662.0f}, {600.0f, 26.0f},
                                     "Progress reset: the campaign starts at level 1", 18.0f, kSoftText);
    // The wording is fixed above, so showing the confirmation takes no more than activating this
    // object.
    settings.lblResetDone->GetObject().SetActive(false);
    BuildResetQuestion(screen, settings);  // last: over everything of the screen
    screen.SetActive(false);
}

}  // namespace

void BuildSettingsScreen(SceneBuild& build) {
    CanvasUI& canvasUI = build.canvasUI;
    World& world = build.world;

    // Both components sit on objects of their own rather than on the panel, which starts inactive.
    // The keeper is made first because the screen needs a reference to it.
    GameSettings& kept = world.CreateObject(GameSettings::kObjectName).Add<GameSettings>();
    kept.canvasUI = canvasUI;
    SettingsScreen& settings = world.CreateObject(SettingsScreen::kObjectName).Add<SettingsScreen>();
    settings.canvasUI = canvasUI;
    settings.settings = kept;

    // Without a main screen there is nowhere to put the opening button, so btSettings stays unset;
    // the screen and the mute mark are built all the same.
    if (canvasUI.pnlMain)
        settings.btSettings = MakeBold(*canvasUI.pnlMain, "btSettings", kOpenButtonCentre, kOpenButtonSize, kSecondary,
                                       "SETTINGS", 24.0f, kWhite);
    BuildScreen(build, settings);

    // Parented to the overlays rather than the ordinary UI so that it lies over the screens. It is
    // a plain image with no Panel or Button.
    Image& mark = MakeImage(build.overlays, "imgMuted", kMuteMarkCentre, kMuteMarkSize,
                            MakeSprite("mutedPlate", SpriteShape::RoundedRectangle, kPlateOfMark, kCream));
    // The speaker repeats the plate's centre because positions are screen points, not offsets from
    // the parent. It is 46 across on a plate of 52, leaving a rim of 3.
    MakeImage(mark.GetObject(), "imgMutedSpeaker", kMuteMarkCentre, kMuteMarkSize - Vector2{6.0f, 6.0f},
              MakeGlyphSprite("muted", SpriteShape::Glyph, kDanger, kCream, glyphs::MutedSpeaker()));
    // Starts hidden; the reference goes to the settings keeper, not to the settings screen, which
    // can be closed while the sound is off.
    mark.GetObject().SetActive(false);
    kept.imgMuted = mark.GetObject();
}

}  // namespace sg
