// SPDX-License-Identifier: MIT
// The focus of the keys and the controllers: its navigator, the outline drawn over
// everything (the advertising overlays too, whose buttons it reaches), and the buttons
// each screen offers it first.
#include <string_view>

#include "battle/CanvasUI.h"
#include "menus/FocusNavigator.h"
#include "menus/KeyboardControls.h"
#include "menus/PauseMenu.h"
#include "menus/SettingsScreen.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {

constexpr int kFocusLayerOrder = 60;  // over the advertising overlays (50)
constexpr Color kOutline{0.55f, 0.95f, 1.0f, 1.0f};  // apart from the strip's gold mark of the chosen kind
constexpr Color kOutlineEdge{0.10f, 0.07f, 0.04f, 1.0f};

Ref<Button> ButtonNamed(const World& world, std::string_view name) {
    SceneObject* object = world.FindObject(name);
    return object ? object->Get<Button>() : nullptr;
}

}  // namespace

void BuildFocus(SceneBuild& build) {
    World& world = build.world;
    CanvasUI& canvasUI = build.canvasUI;
    FocusNavigator& navigator = world.CreateObject(FocusNavigator::kObjectName).Add<FocusNavigator>();
    navigator.canvasUI = canvasUI;

    SceneObject& layer = world.CreateObject("FocusLayer");
    layer.Add<Canvas>().order = kFocusLayerOrder;
    Image& outline = MakeImage(layer, "imgFocus", {0.0f, 0.0f}, {10.0f, 10.0f},
                               MakeSprite("focus", SpriteShape::Frame, kOutline, kOutlineEdge));
    outline.GetObject().SetActive(false);
    navigator.imgFocus = outline;

    // A box's confirming answer (as Enter gives it), the pause's way back to the
    // battle, the safe answer to the reset question; each screen's first choice.
    navigator.answers = {canvasUI.btYesMessage, canvasUI.btYesOnlyMessage};
    if (const PauseMenu* pause = PauseMenu::Find(world)) navigator.answers.push_back(pause->btResume);
    const SettingsScreen* settings = SettingsScreen::Find(world);
    if (settings) navigator.answers.push_back(settings->btResetNo);
    navigator.firstChoices = {canvasUI.btCampaing, ButtonNamed(world, "btCloseKeys")};
    if (settings) navigator.firstChoices.push_back(settings->btMusicDown);

    if (SceneObject* keys = world.FindObject(KeyboardControls::kObjectName))
        if (KeyboardControls* controls = keys->Get<KeyboardControls>()) controls->navigator = navigator;
}

}  // namespace sg
