// The default scene (a first, bare version: a camera, a canvas and the controller).
#include "scene/DefaultScene.h"

#include "battle/CanvasUI.h"
#include "platform/Camera.h"
#include "platform/UI.h"
#include "platform/World.h"

namespace sg {

CanvasUI& BuildDefaultScene(World& world) {
    SceneObject& camera = world.CreateObject("Main Camera");
    camera.Add<Camera>();
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<Canvas>();
    SceneObject& controller = world.CreateObject("CanvasUI", &canvas);
    return controller.Add<CanvasUI>();
}

}  // namespace sg
