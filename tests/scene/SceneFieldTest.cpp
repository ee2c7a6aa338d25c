// SPDX-License-Identifier: MIT
// The field: rows and cells where the game's rules expect them, all in view and tappable.
#include <gtest/gtest.h>

#include <string>

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/CubeSCreateWarrior.h"
#include "common/TestWorld.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "scene/DefaultScene.h"
#include "scene/SceneLayout.h"

namespace sg {
namespace {

// Builds the default scene in a new world for each test and checks the field from two sides: where
// the cells and markers stand in the world, and where the main camera puts them on the screen.
// Rows are read from the CanvasUI by a zero-based index, so index 0 is the row whose cells are
// named r1. The view tests project world points to the screen, and the tap test turns a projected
// point back into a ray that must meet the same cell. No frame is run, so the scene is checked
// just as BuildDefaultScene leaves it.
const std::vector<Ref<SceneObject>>& RowList(const CanvasUI& ui, int row) { return *ui.GetLaneRows()[row]; }

TEST(SceneField, EveryRowHasNineCellsAtItsExactLaneAndAMarker) {
    test::TestWorld world;
    CanvasUI& ui = BuildDefaultScene(*world);
    // Stops the test here on a wrong count, because the loop below indexes markers 0 to 4.
    ASSERT_EQ(ui.cubeSCreateWarriors.size(), 5u);
    const float rowX[] = {2.0f, 4.0f, 6.0f, 8.0f, 10.0f};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const auto& list = RowList(ui, row);
        ASSERT_EQ(list.size(), 11u);  // nine cells, the lane's path, then the spawn marker
        for (int column = 0; column < 9; ++column) {
            const SceneObject& cell = *list[static_cast<std::size_t>(column)];
            EXPECT_EQ(cell.GetName(), "cell_r" + std::to_string(row + 1) + "_c" + std::to_string(column));
            EXPECT_NE(dynamic_cast<CubeS*>(cell.GetFirstGameComponent()), nullptr);
            EXPECT_NE(cell.Get<BoxCollider>(), nullptr);
            const Vector3 position = cell.GetTransform().GetPosition();
            EXPECT_EQ(position.x, rowX[row]);
            // Exact comparison works since small whole numbers have exact float values: column 8
            // gives 189 + 2 * 8 = 205.
            EXPECT_EQ(position.z, 189.0f + 2.0f * static_cast<float>(column));
        }
        // The row's marker is its list's last entry, so hiding the row silences it.
        const Ref<CubeSCreateWarrior>& marker = ui.cubeSCreateWarriors[static_cast<std::size_t>(row)];
        ASSERT_TRUE(marker);
        EXPECT_EQ(list.back(), &marker->GetObject());
        EXPECT_EQ(marker->GetTransform().GetPosition(), Vector3(rowX[row], 0.0f, 175.0f));
    }
}

// Screen rectangle that the field may use: below the top band, above the shop strip.
bool OnFieldArea(Vector3 screen) {
    // Screen y grows downwards, so the top band is the lower bound and the shop strip the upper
    // one.
    return screen.z > 0.0f && screen.x >= 0.0f && screen.x <= 1280.0f && screen.y >= layout::kHudHeight &&
           screen.y <= layout::kShopStripTop;
}

TEST(SceneField, SpawnCellsAndLoseLineAreAllInViewAboveTheShopStrip) {
    test::TestWorld world;
    BuildDefaultScene(*world);
    const Camera* camera = world->GetMainCamera();
    ASSERT_NE(camera, nullptr);
    for (float x : layout::kRowX) {
        SCOPED_TRACE("lane x " + std::to_string(x));
        // Lanes are 2 apart, so one unit to each side reaches the border with the next lane: lane
        // 6 is tested at 5 and 7.
        const float edges[] = {x - 1.0f, x + 1.0f};
        for (float edge : edges)
            for (float z : {layout::kSpawnZ - 0.8f, layout::kLoseLineZ + 0.5f})
                EXPECT_TRUE(OnFieldArea(camera->WorldToScreen({edge, 0.0f, z})));
        // A tall creature at the spawn, in the far lane, still shows its head.
        EXPECT_TRUE(OnFieldArea(camera->WorldToScreen({x, 3.0f, layout::kSpawnZ})));
    }
}

TEST(SceneField, CreaturesEnterFromTheRightAndRowOneIsTheBottomLane) {
    test::TestWorld world;
    BuildDefaultScene(*world);
    const Camera& camera = *world->GetMainCamera();
    const Vector3 spawn = camera.WorldToScreen({6.0f, 0.0f, layout::kSpawnZ});
    const Vector3 line = camera.WorldToScreen({6.0f, 0.0f, layout::kLoseLineZ});
    EXPECT_GT(spawn.x, line.x);
    // Starts above any screen y, so the first lane passes and each later one must be higher up
    // than the lane before.
    float previousY = 1e9f;
    for (float x : layout::kRowX) {
        const float y = camera.WorldToScreen({x, 0.0f, 197.0f}).y;
        EXPECT_LT(y, previousY);
        previousY = y;
    }
}

TEST(SceneField, ATapOnACellsCentreHitsThatCell) {
    test::TestWorld world;
    CanvasUI& ui = BuildDefaultScene(*world);
    const Camera& camera = *world->GetMainCamera();
    for (int row = 0; row < 5; ++row) {
        for (const Ref<SceneObject>& entry : RowList(ui, row)) {
            // A row's list also holds the path and the spawn marker, which are not cells.
            if (!dynamic_cast<CubeS*>(entry->GetFirstGameComponent())) continue;
            SCOPED_TRACE(entry->GetName());
            const Vector3 screen = camera.WorldToScreen(entry->GetTransform().GetPosition());
            const auto hit = world->Raycast(camera.ScreenRay({screen.x, screen.y}));
            ASSERT_TRUE(hit.has_value());
            // Compares addresses, so hitting a neighbour or something in front of the cell fails.
            EXPECT_EQ(hit->object, entry.Get());
        }
    }
}

}  // namespace
}  // namespace sg
