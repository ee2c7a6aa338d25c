// SPDX-License-Identifier: MIT
// Frame cost of the desktop renderer: CPU time to draw and present one frame with
// SDL's software renderer, in a window on a display (a virtual one under xvfb-run).
// The game draws a frame only when something on screen changed; here every one is.
// Run a release build: xvfb-run -a build/release/bench/FrameBench
#include <benchmark/benchmark.h>

#ifdef SG_HAVE_SDL
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "battle/CanvasUI.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Model.h"
#include "platform/World.h"
#include "platform/sdl/FontFile.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scene/DefaultScene.h"
#include "scene/Poses.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

constexpr int kCreatures = 30;
constexpr int kDefenders = 30;
constexpr int kLanes = 5;
constexpr float kStandInLaneSpacing = 2.0f;  // world units, for the stand-in field
constexpr float kStandInRowSpacing = 1.6f;

// The game on the virtual clock, as scripts run it, drawn into a real window.
struct Bench {
    HeadlessGame game{{}};
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SceneRenderer> renderer;

    bool Open(benchmark::State& state) {
        if (const auto missing = SdlWindow::FindMissingDisplay()) {
            state.SkipWithError(("no display: run under xvfb-run (" + *missing + ")").c_str());
            return false;
        }
        std::string error;
        window = SdlWindow::Open({.renderer = RendererChoice::Software, .vsync = false}, error);
        if (!window) {
            state.SkipWithError(error.c_str());
            return false;
        }
        std::string fontProblem;
        const std::optional<std::string> fontFile = FindFontFile(fontProblem);
        if (!fontFile) {
            state.SkipWithError(fontProblem.c_str());
            return false;
        }
        renderer = std::make_unique<SceneRenderer>(window->GetRenderer(), *fontFile, GetSceneFigureStyle());
        game.Begin();
        return true;
    }
    ~Bench() {
        renderer.reset();
        window.reset();
        ShutDownSdl();
    }
};

std::vector<Ref<SceneObject>> CellsOf(const CanvasUI& ui) {
    std::vector<Ref<SceneObject>> cells;
    for (const CanvasUI::LaneRow* row : ui.GetLaneRows())
        for (const Ref<SceneObject>& cell : *row)
            if (cell) cells.push_back(cell);
    return cells;
}

// A figure of about the scene's detail, for a scene that has no unit templates yet.
SceneObject& MakeStandInFigure(World& world, Vector3 position, Color color, bool creature) {
    SceneObject& figure = world.CreateObject(creature ? "standInCreature" : "standInDefender");
    figure.GetTransform().SetPosition(position);
    if (!creature) figure.GetTransform().SetRotation(YawRotation(180.0f));
    Model& model = figure.Add<Model>();
    const Color skin{0.85f, 0.65f, 0.5f, 1.0f};
    model.shapes = {
        MakeShape(ShapeKind::Box, {0.0f, 0.95f, 0.0f}, {0.5f, 0.6f, 0.3f}, color, ShapePart::Body),
        MakeShape(ShapeKind::Sphere, {0.0f, 1.45f, 0.0f}, {0.36f, 0.36f, 0.36f}, skin, ShapePart::Head),
        MakeShape(ShapeKind::Cylinder, {-0.33f, 0.95f, 0.0f}, {0.14f, 0.55f, 0.14f}, skin, ShapePart::ArmLeft),
        MakeShape(ShapeKind::Cylinder, {0.33f, 0.95f, 0.0f}, {0.14f, 0.55f, 0.14f}, skin, ShapePart::ArmRight),
        MakeShape(ShapeKind::Cylinder, {-0.13f, 0.35f, 0.0f}, {0.17f, 0.65f, 0.17f}, color, ShapePart::LegLeft),
        MakeShape(ShapeKind::Cylinder, {0.13f, 0.35f, 0.0f}, {0.17f, 0.65f, 0.17f}, color, ShapePart::LegRight),
        MakeShape(ShapeKind::Box, {0.42f, 1.1f, 0.25f}, {0.06f, 0.06f, 0.7f}, {0.4f, 0.3f, 0.2f, 1.0f}, ShapePart::Weapon),
        MakeShape(ShapeKind::Cone, {0.0f, 1.7f, 0.0f}, {0.3f, 0.25f, 0.3f}, color, ShapePart::Head),
    };
    Animator& animator = figure.Add<Animator>();
    animator.states = {{creature ? "walk" : "attack", 1.0f, true}};
    return figure;
}

// What moves from frame to frame in a battle: every animator runs on, and the walking
// creatures come down their lanes.
struct BattleMotion {
    std::vector<Animator*> animators;
    std::vector<Transform*> walkers;

    void Add(SceneObject& unit, bool walks) {
        Animator* animator = unit.Get<Animator>();
        if (!animator) return;
        animators.push_back(animator);
        // Every other unit fights: in its second state, the first attack of its kind.
        if (!walks && animator->states.size() > 1) animator->Play(animator->states[1].name);
        if (walks) walkers.push_back(&unit.GetTransform());
    }
    void Advance() {
        for (Animator* animator : animators) animator->Advance(kFrameSeconds);
        for (Transform* walker : walkers) {
            Vector3 position = walker->GetPosition();
            position.z += kWalkPerFrame;
            if (position.z > kWalkEndZ) position.z -= kWalkEndZ - kWalkStartZ;
            walker->SetPosition(position);
        }
    }
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kWalkPerFrame = 0.5f / 60.0f;  // a creature's pace
    static constexpr float kWalkStartZ = 177.0f, kWalkEndZ = 205.0f;
};

// Puts 30 creatures and 30 defenders on the field: copies of the scene's templates in
// its lanes, or stand-in figures in front of the camera while the scene has none.
std::string FillBattle(World& world, CanvasUI& ui, BattleMotion& motion) {
    ui.StartBattle(EWarType::Battle);
    const std::array<Ref<EnemyS>, 5> creatures{ui.cockroach, ui.insect, ui.juggernaut, ui.reptile, ui.creatureSlug};
    const std::array<Ref<Warrior>, 6> defenders{ui.indianWarrior, ui.indianArcher, ui.indianGirl,
                                                ui.indianKnife,   ui.baddyRifle,   ui.indianGirlTorch};
    const std::vector<Ref<SceneObject>> cells = CellsOf(ui);
    const bool haveTemplates = creatures[0] && defenders[0] && !cells.empty();
    if (haveTemplates) {
        for (int i = 0; i < kDefenders; ++i) {
            const Ref<Warrior>& kind = defenders[static_cast<std::size_t>(i) % defenders.size()];
            if (!kind) continue;
            SceneObject& copy = world.Copy(kind->GetObject());
            copy.GetTransform().SetPosition(cells[static_cast<std::size_t>(i) % cells.size()]->GetTransform().GetPosition());
            motion.Add(copy, false);
        }
        for (int i = 0; i < kCreatures; ++i) {
            const Ref<EnemyS>& kind = creatures[static_cast<std::size_t>(i) % creatures.size()];
            if (!kind) continue;
            // Between the cells of a lane, so creatures and defenders overlap on screen.
            const Vector3 a = cells[static_cast<std::size_t>(i) % cells.size()]->GetTransform().GetPosition();
            const Vector3 b = cells[static_cast<std::size_t>(i + 1) % cells.size()]->GetTransform().GetPosition();
            SceneObject& copy = world.Copy(kind->GetObject());
            copy.GetTransform().SetPosition({a.x, a.y, (a.z + b.z) * 0.5f});
            motion.Add(copy, i % 2 == 0);
        }
        world.RunEventFrame();  // their Starts: health bars and the like
        for (Animator* animator : motion.animators) animator->Advance(0.0f);  // the fights begin
        return "scene templates";
    }
    const Camera* camera = world.GetMainCamera();
    const Transform& view = camera->GetTransform();
    const Vector3 centre = view.GetPosition() + view.Forward() * 14.0f;
    for (int i = 0; i < kDefenders + kCreatures; ++i) {
        const bool creature = i >= kDefenders;
        const int slot = creature ? i - kDefenders : i;
        const float lane = static_cast<float>(slot % kLanes - kLanes / 2) * kStandInLaneSpacing;
        const float row = static_cast<float>(slot / kLanes) * kStandInRowSpacing + (creature ? 0.8f : -4.0f);
        SceneObject& figure = MakeStandInFigure(world, {centre.x + lane, centre.y - 1.5f, centre.z + row},
                                                creature ? Color{0.5f, 0.3f, 0.6f, 1.0f} : Color{0.2f, 0.5f, 0.8f, 1.0f}, creature);
        motion.Add(figure, false);
    }
    return "stand-in figures (the scene has no unit templates yet)";
}

constexpr int kWarmUpFrames = 60;  // still objects join the backdrop after half a second

void DrawFrames(benchmark::State& state, Bench& bench, BattleMotion& motion) {
    World& world = bench.game.GetWorld();
    // What a player sees frame after frame: the backdrop of the still field is drawn.
    // Every frame is drawn, changed or not: this is what one costs when it must be.
    for (int i = 0; i < kWarmUpFrames; ++i) {
        motion.Advance();
        bench.renderer->Invalidate();
        bench.renderer->Draw(world, {});
        bench.window->Present();
    }
    for (auto _ : state) {
        motion.Advance();
        bench.renderer->Invalidate();
        bench.renderer->Draw(world, {});
        bench.window->Present();
    }
    state.counters["triangles"] = static_cast<double>(bench.renderer->CountFieldTriangles());
}

void BM_DrawBattleFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.Open(state)) return;
    BattleMotion motion;
    state.SetLabel(FillBattle(bench.game.GetWorld(), bench.game.GetCanvasUI(), motion));
    DrawFrames(state, bench, motion);
}
BENCHMARK(BM_DrawBattleFrame)->Unit(benchmark::kMillisecond);

void BM_DrawMainScreenFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.Open(state)) return;
    BattleMotion still;
    DrawFrames(state, bench, still);
}
BENCHMARK(BM_DrawMainScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
#endif

BENCHMARK_MAIN();
