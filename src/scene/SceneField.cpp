// SPDX-License-Identifier: MIT
// The field: ground, five lanes of nine placement cells, spawn markers and the lose line.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "battle/CubeSCreateWarrior.h"
#include "platform/BoxCollider.h"
#include "platform/Model.h"
#include "platform/World.h"
#include "scene/SceneBuild.h"
#include "scene/SceneLayout.h"

namespace sg {

namespace {

constexpr Color kGrass{0.40f, 0.56f, 0.31f, 1.0f};
constexpr Color kPath{0.55f, 0.45f, 0.32f, 1.0f};  // the lane's trodden earth
constexpr Color kCellLight{0.86f, 0.78f, 0.56f, 1.0f};
constexpr Color kCellDark{0.78f, 0.69f, 0.47f, 1.0f};
constexpr Color kHole{0.18f, 0.13f, 0.10f, 1.0f};
constexpr Color kHoleRim{0.36f, 0.27f, 0.19f, 1.0f};
constexpr Color kLoseLine{0.84f, 0.37f, 0.0f, 1.0f};
constexpr Color kPalisade{0.50f, 0.34f, 0.20f, 1.0f};

constexpr float kTileSize = 1.8f;  // the drawn tile; the gap shows the path between cells
constexpr float kTileHeight = 0.06f;

Shape FlatBox(Vector3 centre, Vector3 size, Color color) { return Shape{ShapeKind::Box, centre, size, color}; }

void BuildGround(World& world, SceneObject& field) {
    // Wide enough to fill the whole view of the camera, corners included.
    SceneObject& ground = world.CreateObject("ground", &field);
    ground.Add<Model>().shapes.push_back(FlatBox({8.5f, -0.05f, 191.0f}, {30.0f, 0.1f, 56.0f}, kGrass));

    // The defenders' end: a strip on the ground and a low palisade behind it.
    SceneObject& loseLine = world.CreateObject("loseLine", &field);
    loseLine.GetTransform().SetPosition({layout::kFieldCentreX, 0.0f, layout::kLoseLineZ});
    Model& line = loseLine.Add<Model>();
    line.shapes.push_back(FlatBox({0.0f, 0.02f, 0.0f}, {11.0f, 0.04f, 0.3f}, kLoseLine));
    for (int post = 0; post < 12; ++post)
        line.shapes.push_back(Shape{ShapeKind::Cylinder, {-5.5f + static_cast<float>(post), 0.35f, 1.3f}, {0.22f, 0.7f, 0.22f}, kPalisade});
    line.shapes.push_back(FlatBox({0.0f, 0.45f, 1.3f}, {11.5f, 0.12f, 0.1f}, kPalisade));
}

// The lane's path from spawn to lose line; a closed row takes it away, so the lane
// is plain grass where nothing can stand or come.
SceneObject& BuildPath(World& world, SceneObject& row, int rowNumber, float x) {
    SceneObject& path = world.CreateObject("lane_r" + std::to_string(rowNumber), &row);
    const float length = layout::kLoseLineZ - layout::kFieldNearZ;
    path.GetTransform().SetPosition({x, 0.0f, layout::kFieldNearZ + length * 0.5f});
    path.Add<Model>().shapes.push_back(FlatBox({0.0f, 0.005f, 0.0f}, {1.96f, 0.01f, length}, kPath));
    return path;
}

SceneObject& BuildCell(World& world, SceneObject& row, int rowNumber, int column, float x) {
    SceneObject& cell = world.CreateObject("cell_r" + std::to_string(rowNumber) + "_c" + std::to_string(column), &row);
    cell.GetTransform().SetPosition({x, 0.0f, layout::CellZ(column)});
    cell.Add<CubeS>();
    BoxCollider& collider = cell.Add<BoxCollider>();
    collider.size = {layout::kCellSize, 0.2f, layout::kCellSize};
    const bool light = (rowNumber + column) % 2 == 0;
    cell.Add<Model>().shapes.push_back(
        FlatBox({0.0f, kTileHeight * 0.5f, 0.0f}, {kTileSize, kTileHeight, kTileSize}, light ? kCellLight : kCellDark));
    return cell;
}

CubeSCreateWarrior& BuildSpawnMarker(World& world, SceneObject& row, int rowNumber, float x) {
    SceneObject& marker = world.CreateObject("spawn_r" + std::to_string(rowNumber), &row);
    marker.GetTransform().SetPosition({x, 0.0f, layout::kSpawnZ});
    CubeSCreateWarrior& spawn = marker.Add<CubeSCreateWarrior>();
    Model& model = marker.Add<Model>();
    model.shapes.push_back(Shape{ShapeKind::Cylinder, {0.0f, 0.02f, 0.0f}, {1.7f, 0.04f, 1.7f}, kHoleRim});
    model.shapes.push_back(Shape{ShapeKind::Cylinder, {0.0f, 0.03f, 0.0f}, {1.3f, 0.05f, 1.3f}, kHole});
    return spawn;
}

// --- Scenery ---
// Trees along the far side of the field, bushes and stones on the near side, never on
// a lane: still, so they are drawn once into the renderer's backdrop.
constexpr Color kTrunk{0.42f, 0.28f, 0.16f, 1.0f};
constexpr Color kLeaves{0.20f, 0.42f, 0.22f, 1.0f};
constexpr Color kLeavesLight{0.30f, 0.52f, 0.26f, 1.0f};
constexpr Color kBush{0.27f, 0.47f, 0.24f, 1.0f};
constexpr Color kStone{0.58f, 0.57f, 0.55f, 1.0f};
constexpr float kFarSideX = 11.6f;  // past the last lane's edge (x 11)
constexpr float kNearSideX = 0.4f;  // before the first lane's edge (x 1)

// The same scatter in every run: a small linear congruential sequence in [0, 1).
class Scatter {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state_ = 20240611u;
};

Shape Round(Vector3 centre, Vector3 size, Color color) { return Shape{ShapeKind::Sphere, centre, size, color}; }

std::vector<Shape> Tree(float height, bool pine) {
    std::vector<Shape> shapes{Shape{ShapeKind::Cylinder, {0.0f, height * 0.2f, 0.0f}, {0.3f, height * 0.4f, 0.3f}, kTrunk}};
    if (pine) {
        shapes.push_back(Shape{ShapeKind::Cone, {0.0f, height * 0.55f, 0.0f}, {1.6f, height * 0.6f, 1.6f}, kLeaves});
        shapes.push_back(Shape{ShapeKind::Cone, {0.0f, height * 0.8f, 0.0f}, {1.1f, height * 0.45f, 1.1f}, kLeavesLight});
    } else {
        shapes.push_back(Round({0.0f, height * 0.62f, 0.0f}, {1.7f, height * 0.55f, 1.7f}, kLeaves));
        shapes.push_back(Round({-0.3f, height * 0.75f, -0.2f}, {1.0f, height * 0.35f, 1.0f}, kLeavesLight));
    }
    return shapes;
}

void AddScenery(World& world, SceneObject& field, std::string name, Vector3 at, std::vector<Shape> shapes) {
    SceneObject& object = world.CreateObject(std::move(name), &field);
    object.GetTransform().SetPosition(at);
    object.Add<Model>().shapes = std::move(shapes);
}

void BuildScenery(World& world, SceneObject& field) {
    Scatter scatter;
    int count = 0;
    for (float z = layout::kFieldNearZ - 1.0f; z < layout::kFieldFarZ + 2.0f; z += 2.6f) {
        const float x = kFarSideX + 1.0f + 2.2f * scatter.Next();
        const float height = 2.2f + 1.4f * scatter.Next();
        AddScenery(world, field, "tree" + std::to_string(++count), {x, 0.0f, z + scatter.Next()}, Tree(height, scatter.Next() < 0.5f));
        if (scatter.Next() < 0.6f)
            AddScenery(world, field, "bush" + std::to_string(count), {kFarSideX + 0.1f * scatter.Next(), 0.0f, z + 1.3f},
                       {Round({0.0f, 0.25f, 0.0f}, {0.8f, 0.5f, 0.9f}, kBush), Round({0.2f, 0.3f, 0.3f}, {0.5f, 0.45f, 0.5f}, kLeavesLight)});
    }
    // Low things only on the near side, so no figure of the first lane hides behind them.
    for (float z = layout::kFieldNearZ + 1.0f; z < layout::kLoseLineZ - 1.0f; z += 4.5f) {
        const float jitter = 1.5f * scatter.Next();
        if (scatter.Next() < 0.5f) {
            AddScenery(world, field, "stone" + std::to_string(++count), {kNearSideX - 0.3f * scatter.Next(), 0.0f, z + jitter},
                       {Round({0.0f, 0.1f, 0.0f}, {0.5f, 0.3f, 0.6f}, kStone), Round({0.15f, 0.07f, 0.3f}, {0.3f, 0.18f, 0.3f}, kStone)});
        } else {
            AddScenery(world, field, "tuft" + std::to_string(++count), {kNearSideX - 0.3f * scatter.Next(), 0.0f, z + jitter},
                       {Round({0.0f, 0.12f, 0.0f}, {0.6f, 0.26f, 0.5f}, kBush)});
        }
    }
}

}  // namespace

void BuildField(SceneBuild& build) {
    World& world = build.world;
    CanvasUI& canvasUI = build.canvasUI;
    BuildGround(world, build.field);
    BuildScenery(world, build.field);

    const auto rows = canvasUI.GetLaneRows();
    static_assert(layout::kRowX.size() == CanvasUI::kLaneRowCount);
    for (std::size_t index = 0; index < layout::kRowX.size(); ++index) {
        const int rowNumber = static_cast<int>(index) + 1;
        const float x = layout::kRowX[index];
        SceneObject& row = world.CreateObject("row" + std::to_string(rowNumber), &build.field);
        std::vector<Ref<SceneObject>>& list = *rows[index];
        for (int column = 0; column < layout::kCellsPerRow; ++column)
            list.emplace_back(BuildCell(world, row, rowNumber, column, x));
        list.emplace_back(BuildPath(world, row, rowNumber, x));
        // The marker is in its row's list, so a closed row spawns nothing.
        CubeSCreateWarrior& spawn = BuildSpawnMarker(world, row, rowNumber, x);
        list.emplace_back(spawn.GetObject());
        canvasUI.cubeSCreateWarriors.emplace_back(spawn);
    }
}

}  // namespace sg
