// SPDX-License-Identifier: MIT
// The scene's advertising adapter: one object, reached by the controller.
#include "ads/AdsScript.h"
#include "battle/CanvasUI.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"

namespace sg {

void BuildAds(SceneBuild& build) {
    SceneObject& object = build.world.CreateObject("AdsScript");
    build.canvasUI.adsScript = object.Add<AdsScript>();
}

}  // namespace sg
