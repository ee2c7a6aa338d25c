// SPDX-License-Identifier: MIT
// The save notice: a strip at the top of the screen, over every screen and box, that
// takes no pointer input.
#include "battle/CanvasUI.h"
#include "persistence/SaveNotice.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {
constexpr Vector2 kNoticeCentre{640.0f, 574.0f};  // under the menus' buttons, over the bottom bar
constexpr Vector2 kNoticeSize{900.0f, 46.0f};
constexpr float kNoticePoints = 22.0f;
constexpr Color kBacking{0.36f, 0.07f, 0.05f, 0.9f};
constexpr Color kEdge{0.16f, 0.11f, 0.07f, 1.0f};
constexpr Color kLetters{1.0f, 0.93f, 0.74f, 1.0f};
}  // namespace

void BuildSaveNotice(SceneBuild& build) {
    SceneObject& strip = MakePanel(build.overlays, "pnlSaveNotice", kNoticeCentre, kNoticeSize, {0.0f, 0.0f, 0.0f, 0.0f}, false);
    MakeImage(strip, "imgSaveNotice", kNoticeCentre, kNoticeSize,
              MakeSprite("saveNotice", SpriteShape::RoundedRectangle, kBacking, kEdge));
    Text& label = MakeText(strip, "lblSaveNotice", kNoticeCentre, {kNoticeSize.x - 24.0f, kNoticeSize.y}, "",
                           kNoticePoints, kLetters);
    label.bold = true;
    SaveNotice& notice = strip.Add<SaveNotice>();
    notice.pnlNotice = strip;
    notice.lblNotice = label;
    strip.SetActive(false);
    build.canvasUI.saveNotice = notice;
}

}  // namespace sg
