// SPDX-License-Identifier: MIT
// The default scene: builds each area in drawing order under the shared roots.
#include "scene/DefaultScene.h"

#include <cmath>

#include "battle/CanvasUI.h"
#include "platform/Camera.h"
#include "platform/UI.h"
#include "platform/World.h"
#include "scene/Poses.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"

namespace sg {

void BuildCamera(SceneBuild& build) {
    SceneObject& object = build.world.CreateObject("Main Camera");
    const float pitch = glm::radians(layout::kCameraPitchDegrees);
    object.GetTransform().SetPositionAndRotation(layout::kCameraPosition,
                                                 LookRotation({std::cos(pitch), -std::sin(pitch), 0.0f}));
    Camera& camera = object.Add<Camera>();
    camera.fieldOfViewDegrees = layout::kCameraFieldOfView;
}

CanvasUI& BuildDefaultScene(World& world) {
    SceneObject& ui = world.CreateObject("Canvas");
    ui.Add<Canvas>().order = 0;
    SceneObject& overlays = world.CreateObject("Overlays");
    overlays.Add<Canvas>().order = 10;
    SceneObject& templates = world.CreateObject("Templates");
    templates.SetActive(false);
    SceneObject& field = world.CreateObject("Field");

    SceneObject& controller = world.CreateObject("CanvasUI");
    controller.Add<AudioSource>();
    CanvasUI& canvasUI = controller.Add<CanvasUI>();

    SceneBuild build{world, canvasUI, ui, overlays, templates, field};
    BuildCamera(build);
    BuildAudio(build);
    BuildField(build);
    BuildUnits(build);
    BuildBattleScreen(build);
    BuildMenus(build);
    BuildSettingsScreen(build);  // before the comfort's list of keys, which lies over the main screen
    BuildComfort(build);
    BuildGuide(build);
    BuildResult(build);
    BuildCannons(build);
    BuildAds(build);
    BuildSaveNotice(build);
    BuildFocus(build);  // last: it offers the focus to what the others built
    return canvasUI;
}

FigureStyle GetSceneFigureStyle() { return {&GetScenePoser(), layout::kCellStepZ, layout::kFirstCellZ}; }

}  // namespace sg
