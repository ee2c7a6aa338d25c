// SPDX-License-Identifier: MIT
// Pointer routing over the UI trees of the world.
#include "platform/PointerRouter.h"

#include <algorithm>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "platform/World.h"

namespace sg {

namespace {

// Finds the UI element under a pointer and remembers it from press to release. Handle stores the
// hit on pointer-down, and later phases go to that stored element wherever the pointer has moved.
// Elements that are inactive by then get no drag or release.
bool TakesPointer(const SceneObject& object) {
    if (object.Get<Button>() || object.Get<PointerArea>()) return true;
    const Panel* panel = object.Get<Panel>();
    return panel && panel->blocksPointer;
}

// In drawing order, so the last hit is the top-most.
void CollectHit(SceneObject& canvas, Vector2 point, SceneObject*& hit) {
    ForEachInTree(canvas, [&](SceneObject& object) {
        // An inactive element hides its whole subtree. A rectangle that misses the point does not,
        // so children reaching outside their parent can still be hit.
        if (!object.IsActive()) return TreeWalk::SkipChildren;
        if (TakesPointer(object)) {
            const UIRect* rect = object.Get<UIRect>();
            if (rect && rect->Contains(point)) hit = &object;
        }
        return TreeWalk::Descend;
    });
}

}  // namespace

SceneObject* PointerRouter::HitTest(Vector2 point) const {
    std::vector<SceneObject*> canvases;
    for (SceneObject* root : world_.GetRoots())
        if (root->Get<Canvas>() && root->IsActiveInTree()) canvases.push_back(root);
    // Canvases of equal order keep their order among the roots, so the later root wins a tie.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](SceneObject* a, SceneObject* b) { return a->Get<Canvas>()->order < b->Get<Canvas>()->order; });
    SceneObject* hit = nullptr;
    for (SceneObject* canvas : canvases) CollectHit(*canvas, point, hit);
    return hit;
}

void PointerRouter::Handle(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down: {
            pressed_ = HitTest(event.position);
            SceneObject* target = pressed_.Get();
            if (!target) return;
            if (auto* area = target->Get<PointerArea>()) area->onPointerDown.Raise(event.position);
            return;
        }
        case PointerPhase::Drag: {
            SceneObject* target = pressed_.Get();
            if (!target || !target->IsActiveInTree()) return;
            if (auto* area = target->Get<PointerArea>()) area->onDrag.Raise(event.position);
            return;
        }
        case PointerPhase::Up: {
            SceneObject* target = pressed_.Get();
            // Cleared before any handler runs, so the press is over even if the element has gone
            // or a handler sends further events.
            pressed_ = nullptr;
            if (!target || !target->IsActiveInTree()) return;
            // A pointer area takes precedence: an element that also has a button raises no click.
            if (auto* area = target->Get<PointerArea>()) {
                area->onPointerUp.Raise(event.position);
                return;
            }
            if (auto* button = target->Get<Button>())
                if (HitTest(event.position) == target) button->onClick.Raise();
            return;
        }
    }
}

}  // namespace sg
