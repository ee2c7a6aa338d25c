// SPDX-License-Identifier: MIT
// The default scene in a headless world, started as a fresh process would be.
#pragma once

#include "battle/CanvasUI.h"
#include "common/TestWorld.h"
#include "platform/Camera.h"
#include "platform/World.h"
#include "scene/DefaultScene.h"

namespace sg::test {

struct SceneFixture {
    TestWorld world;
    CanvasUI* ui = nullptr;

    SceneFixture() {
        CanvasUI::ResetProcessState();
        ui = &BuildDefaultScene(*world);
        world->RunEventFrame();
    }

    [[nodiscard]] Vector2 ScreenPoint(Vector3 worldPoint) {
        const Vector3 screen = world.world().GetMainCamera()->WorldToScreen(worldPoint);
        return {screen.x, screen.y};
    }
    // Pointer down and up at a screen point, through the normal routing.
    void Tap(Vector2 point) {
        world->QueuePointer({PointerPhase::Down, point});
        world->QueuePointer({PointerPhase::Up, point});
        world->RunEventFrame();
    }
    void Start(EWarType mode) {
        world->RunEventFrame([&] { ui->StartBattle(mode); });
    }
};

}  // namespace sg::test
