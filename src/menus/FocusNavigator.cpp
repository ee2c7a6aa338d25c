// SPDX-License-Identifier: MIT
// Finding what a tap reaches, moving the focus over it, and tapping it.
#include "menus/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/CanvasUI.h"
#include "battle/CubeS.h"
#include "menus/BtLevel.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/PointerRouter.h"
#include "platform/TapPoint.h"
#include "platform/World.h"
#include "units/MushroomS.h"
#include "units/Warrior.h"

namespace sg {

namespace {

// A button's position is used directly as a pointer point; only the depth is dropped.
Vector2 CentreOf(const SceneObject& object) {
    const Vector3 centre = object.GetTransform().GetPosition();
    return {centre.x, centre.y};
}

// The screen box round a cell's collider, as the camera sees it.
Vector2 ScreenSizeOf(const Camera& camera, const SceneObject& cell, const BoxCollider& box) {
    // Starts inside out, so the first corner projected replaces both bounds.
    Vector2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    const Transform& transform = cell.GetTransform();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks a side on one axis: corner 5, binary 101, is +x, -y,
        // +z. All eight are needed because the rotation and the view decide which ones end up
        // outermost.
        const Vector3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 local = box.center + sign * box.size;
        const Vector3 screen = camera.WorldToScreen(transform.GetPosition() + transform.GetRotation() * local);
        least = glm::min(least, Vector2{screen.x, screen.y});
        most = glm::max(most, Vector2{screen.x, screen.y});
    }
    return most - least;
}

// A press and a release at one point go through the same router as a pointer's, so whatever lies
// on top there receives them.
void TapAt(World& world, Vector2 point) {
    PointerRouter& router = world.GetPointerRouter();
    router.Handle({PointerPhase::Down, point});
    router.Handle({PointerPhase::Up, point});
}

}  // namespace

// ---------------------------------------------------------------- what a tap reaches

std::optional<FocusNavigator::Target> FocusNavigator::TargetOf(SceneObject& object) const {
    if (object.IsDestroyed() || !object.IsActiveInTree()) return std::nullopt;
    World& world = GetWorld();
    const PointerRouter& router = world.GetPointerRouter();
    if (object.Get<Button>()) {
        const Vector2 centre = CentreOf(object);
        // A button covered at its centre is no target, even if its edge is still visible, because
        // the tap would go to what covers it.
        if (router.HitTest(centre) != &object) return std::nullopt;
        const UIRect* rect = object.Get<UIRect>();
        // Without a rectangle the size is zero and the outline shrinks to its margins.
        return Target{&object, centre, rect ? rect->size : Vector2{0.0f}, false};
    }
    const BoxCollider* box = object.Get<BoxCollider>();
    const Camera* camera = world.GetMainCamera();
    if (!object.Get<CubeS>() || !box || !camera) return std::nullopt;
    const std::optional<Vector2> point = sg::TapPointOf(world, object);
    if (!point) return std::nullopt;
    // Reached only where nothing of the screens lies over the field.
    const SceneObject* top = router.HitTest(*point);
    // The topmost thing at the point has to be a pointer area; a button or panel over the cell
    // rules it out.
    if (!top || !top->Get<PointerArea>()) return std::nullopt;
    return Target{&object, *point, ScreenSizeOf(*camera, object, *box), true};
}

std::vector<FocusNavigator::Target> FocusNavigator::FindTargets() const {
    std::vector<Target> targets;
    // An inactive object hides its whole subtree, so the walk does not enter it. Buttons are
    // collected here and cells from the lane rows below, which puts the buttons first in the
    // result.
    ForEachInTree(GetWorld().GetRoots(), [&](SceneObject& object) {
        if (!object.IsActive()) return TreeWalk::SkipChildren;
        if (object.Get<Button>())
            if (std::optional<Target> target = TargetOf(object)) targets.push_back(*target);
        return TreeWalk::Descend;
    });
    if (canvasUI)
        for (const CanvasUI::LaneRow* row : canvasUI->GetLaneRows())
            for (const Ref<SceneObject>& cell : *row)
                if (cell)
                    if (std::optional<Target> target = TargetOf(*cell)) targets.push_back(*target);
    return targets;
}

// ---------------------------------------------------------------- where the focus goes

std::optional<FocusNavigator::Target> FocusNavigator::ChooseFocus(const std::vector<Target>& targets) const {
    // The rules below are tried in turn and the first hit returns. Each looks its candidate up in
    // the given targets, so a button or cell that a tap cannot reach now is passed over, as is a
    // null one.
    if (targets.empty()) return std::nullopt;
    auto find = [&](const SceneObject* object) -> const Target* {
        for (const Target& target : targets)
            if (object && target.object == object) return &target;
        return nullptr;
    };
    // A box's or an overlay's answer; the level map's level that the campaign plays
    // next; what a screen had when it was left; the field where the cursor was; a
    // screen's first choice.
    for (const Ref<Button>& button : answers)
        if (const Target* choice = find(button ? &button->GetObject() : nullptr)) return *choice;
    if (canvasUI && !canvasUI->buttonLevels.empty()) {
        const int perPage = static_cast<int>(canvasUI->buttonLevels.size());
        const int next = CanvasUI::activeLevel;
        // With 10 buttons a page, level 13 is slot 3 of page 1. The test for a negative level
        // matters: -1 / 10 is 0, which would pass for the first page and then give a negative
        // index.
        if (next >= 0 && next / perPage == canvasUI->currentPageIndex)
            if (const Ref<BtLevel>& level = canvasUI->buttonLevels[static_cast<std::size_t>(next % perPage)];
                level && level->bt && !level->IsLocked())
                if (const Target* button = find(&level->bt->GetObject())) return *button;
    }
    // A screen counts as being back as soon as one of its buttons is reachable, but its remembered
    // button must be reachable too, or the search goes on.
    for (const Target& target : targets)
        if (const SceneObject* layer = LayerOf(*target.object))
            for (const Remembered& entry : remembered_)
                if (entry.layer.Get() == layer)
                    if (const Target* before = find(entry.focus.Get())) return *before;
    if (const Target* cell = find(lastCell_.Get())) return *cell;
    for (const Ref<Button>& button : firstChoices)
        if (const Target* choice = find(button ? &button->GetObject() : nullptr)) return *choice;
    // A new battle: the middle lane shown, at the defenders' end (the cells of the
    // largest z, farthest from the spawn).
    std::vector<const Target*> cells;
    for (const Target& target : targets)
        if (target.isCell) cells.push_back(&target);
    if (!cells.empty()) {
        auto z = [](const Target* cell) { return cell->object->GetTransform().GetPosition().z; };
        const float last = z(*std::max_element(cells.begin(), cells.end(), [&](auto* a, auto* b) { return z(a) < z(b); }));
        // Exact comparison works because the largest z was read from these same cells.
        std::erase_if(cells, [&](const Target* cell) { return z(cell) != last; });
        std::sort(cells.begin(), cells.end(), [](const Target* a, const Target* b) { return a->point.y < b->point.y; });
        // Sorted by screen height, five cells give index 2, the middle one; four also give index
        // 2, the one with the larger y of the middle two.
        return *cells[cells.size() / 2];
    }
    // Whatever lies nearest to where the focus was.
    return *std::min_element(targets.begin(), targets.end(), [&](const Target& a, const Target& b) {
        // The targets are not empty at this point, so there is a result; of equally near ones the
        // first in the list wins.
        return glm::distance(a.point, lastPoint_) < glm::distance(b.point, lastPoint_);
    });
}

// Keeps the focus while a tap can reach it, otherwise chooses another and stores it. This is what
// makes the focus move on by itself when a box opens or a screen closes.
std::optional<FocusNavigator::Target> FocusNavigator::CurrentTarget() {
    if (focus_)
        if (std::optional<Target> target = TargetOf(*focus_)) return target;
    std::optional<Target> chosen = ChooseFocus(FindTargets());
    if (chosen) SetFocus(*chosen);
    return chosen;
}

// The search starts at the parent and stops at the nearest blocking panel, so a box inside a
// screen has a memory of its own. Null means that no such panel lies above the object, and
// SetFocus then remembers nothing for it.
SceneObject* FocusNavigator::LayerOf(const SceneObject& object) {
    for (SceneObject* at = object.GetParent(); at; at = at->GetParent())
        if (const Panel* panel = at->Get<Panel>(); panel && panel->blocksPointer) return at;
    return nullptr;
}

// Makes the same choice as CurrentTarget but stores nothing, so asking does not move the focus.
const SceneObject* FocusNavigator::GetFocused() const {
    if (focus_ && TargetOf(*focus_)) return focus_.Get();
    const std::optional<Target> chosen = ChooseFocus(FindTargets());
    return chosen ? chosen->object : nullptr;
}

void FocusNavigator::SetFocus(const Target& target) {
    focus_ = *target.object;
    lastPoint_ = target.point;
    if (target.isCell) {
        // Cells are kept apart from the screens' memory: one last cell serves the whole field.
        lastCell_ = *target.object;
        return;
    }
    SceneObject* layer = LayerOf(*target.object);
    if (!layer) return;
    // Drops the layer's former entry along with those whose layer is gone, so there is one entry
    // per layer and the list does not grow with each move.
    std::erase_if(remembered_, [&](const Remembered& entry) { return !entry.layer || entry.layer.Get() == layer; });
    remembered_.push_back({*layer, *target.object});
}

// ---------------------------------------------------------------- the keys

bool FocusNavigator::IsShown() const {
    const Input& input = GetWorld().GetInput();
    // The press count catches a pointer press made since the focus was revealed. Such a press
    // followed by a key leaves the keys as the device last used, but the counts differ, so that
    // key reveals the focus again before it acts.
    return revealed_ && input.GetLastUsed() == InputDevice::Keys && input.CountPointerPresses() == revealedAtPress_;
}

bool FocusNavigator::Reveal() {
    if (IsShown()) return false;
    revealed_ = true;
    revealedAtPress_ = GetWorld().GetInput().CountPointerPresses();
    (void)CurrentTarget();  // a focus that has gone moves on before it is shown
    return true;
}

void FocusNavigator::Move(Direction direction) {
    if (Reveal()) return;
    const std::optional<Target> current = CurrentTarget();
    if (!current) return;
    std::vector<Target> targets = FindTargets();
    // The current target is removed so that a move cannot end where it began. It has to go before
    // the points are gathered, because the index found in points is used on targets.
    std::erase_if(targets, [&](const Target& target) { return target.object == current->object; });
    std::vector<Vector2> points;
    for (const Target& target : targets) points.push_back(target.point);
    // With nothing in that direction the focus stays where it is.
    if (const std::optional<std::size_t> next = FindFocusAhead(current->point, direction, points))
        SetFocus(targets[*next]);
}

Vector2 FocusNavigator::PointToTap(const Target& target) const {
    // A button is tapped at its centre. For a cell the mushroom's own point is preferred, and the
    // cell's point serves when there is no active mushroom or no point that reaches it.
    if (!target.isCell) return target.point;
    // A worker's mushroom over the cell is what a tap there is for.
    const CubeS* cell = target.object->Get<CubeS>();
    const Warrior* placed = cell ? cell->Warrior_.Get() : nullptr;
    if (placed && placed->mushroomS && placed->mushroomS->GetObject().IsActiveInTree())
        if (const std::optional<Vector2> point = sg::TapPointOf(GetWorld(), placed->mushroomS->GetObject())) return *point;
    return target.point;
}

void FocusNavigator::Tap() {
    if (Reveal()) return;
    if (const std::optional<Target> current = CurrentTarget()) TapAt(GetWorld(), PointToTap(*current));
}

bool FocusNavigator::TapIfShown() {
    // Asked before Tap, which would reveal a hidden focus and use up the press; false leaves the
    // key free for another use.
    if (!IsShown()) return false;
    Tap();
    return true;
}

// ---------------------------------------------------------------- the outline

void FocusNavigator::FrameStep() {
    std::optional<Target> shown;
    // A hidden focus is left alone and is brought up to date when it is revealed. This runs before
    // the outline is checked, so the focus stays reachable even in a scene without one.
    if (IsShown()) shown = CurrentTarget();
    if (!imgFocus) return;
    SceneObject& outline = imgFocus->GetObject();
    outline.SetActive(shown.has_value());
    if (!shown) return;
    outline.GetTransform().SetPosition({shown->point.x, shown->point.y, 0.0f});
    // The margin counts on both sides: a button 100 wide gets an outline of 114.
    if (UIRect* rect = outline.Get<UIRect>()) rect->size = shown->size + Vector2{2.0f * kOutlineMargin};
}

FocusNavigator* FocusNavigator::Find(const World& world) {
    SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<FocusNavigator>() : nullptr;
}

}  // namespace sg
