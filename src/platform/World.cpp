// SPDX-License-Identifier: MIT
// Object lifetime, copies of templates and the frame loop.
#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/PointerRouter.h"

namespace sg {

World::World(WorldServices services)
    : clock_(services.clock),
      audio_(services.audio),
      application_(services.application),
      files_(services.files),
      dataFolder_(std::move(services.dataFolder)),
      ads_(services.ads),
      random_(services.seed),
      log_(services.logMode),
      pointerRouter_(std::make_unique<PointerRouter>(*this)) {}

World::~World() {
    // Components may still reach the world (an audio source stopping its channel) while
    // they go, so the objects go first.
    for (auto& object : objects_) object->life_->alive = false;
    objects_.clear();
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    if (parent) {
        object.parent_ = parent;
        object.transform_.parent_ = &parent->transform_;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    return object;
}

void World::Reparent(SceneObject& object, SceneObject* parent) {
    ChangeTree();
    if (SceneObject* old = object.parent_)
        std::erase(old->children_, &object);
    else
        std::erase(roots_, &object);
    object.parent_ = parent;
    object.transform_.SetParentTransform(parent ? &parent->transform_ : nullptr);
    if (parent)
        parent->children_.push_back(&object);
    else
        roots_.push_back(&object);
}

void World::Register(Component& component) {
    components_.push_back(&component);
    if (component.HasFixedStep()) fixedStepComponents_.push_back(&component);
    if (component.HasFrameStep()) frameStepComponents_.push_back(&component);
    pendingStart_.push_back(&component);
    if (auto* animator = dynamic_cast<Animator*>(&component)) animators_.push_back(animator);
    if (auto* collider = dynamic_cast<BoxCollider*>(&component)) colliders_.push_back(collider);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras_.push_back(camera);
}

SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent, CopyScope& scope) {
    SceneObject& copy = CreateObject(original.GetName(), parent);
    scope.MapObject(&original, &copy);
    copy.active_ = original.active_;
    copy.transform_.SetLocalPosition(original.transform_.GetLocalPosition());
    copy.transform_.SetLocalRotation(original.transform_.GetLocalRotation());
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> clone = component->Clone();
        scope.MapComponent(component.get(), clone.get());
        copy.AttachComponent(std::move(clone));
    }
    for (const SceneObject* child : original.children_)
        if (!child->IsDestroyed()) CopyTree(*child, &copy, scope);
    return copy;
}

SceneObject& World::Copy(const SceneObject& original) {
    SceneObject* copy = nullptr;
    {
        CopyScope scope;
        copy = &CopyTree(original, nullptr, scope);
        scope.PatchAll();
    }
    copy->transform_.SetPositionAndRotation(original.GetTransform().GetPosition(), original.GetTransform().GetRotation());
    copy->origin_ = Ref<SceneObject>(const_cast<SceneObject*>(&original));
    ChangeTree();  // the copied flags were set directly, past SetActive
    return *copy;
}

void World::MarkDestroyed(SceneObject& object) {
    if (object.IsDestroyed()) return;
    ChangeTree();
    object.life_->alive = false;
    for (SceneObject* child : object.children_) MarkDestroyed(*child);
}

void World::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    MarkDestroyed(object);
    hasDestroyed_ = true;
}

void World::Destroy(SceneObject& object, double seconds) {
    if (object.IsDestroyed()) return;
    delayedDestroys_.push_back({Ref<SceneObject>(object), time_.GetGameTicks() + TicksFromSeconds(seconds)});
}

SceneObject* World::FindObject(std::string_view name) const {
    for (const auto& object : objects_)
        if (!object->IsDestroyed() && object->GetName() == name) return object.get();
    return nullptr;
}

std::size_t World::CountLiveObjects() const noexcept {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& object) { return !object->IsDestroyed(); }));
}

void World::FreeDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    auto dead = [](const Component* component) { return component->GetObject().IsDestroyed(); };
    std::erase_if(components_, dead);
    std::erase_if(fixedStepComponents_, dead);
    std::erase_if(frameStepComponents_, dead);
    std::erase_if(pendingStart_, dead);
    std::erase_if(animators_, dead);
    std::erase_if(colliders_, dead);
    std::erase_if(cameras_, dead);
    std::erase_if(roots_, [](const SceneObject* object) { return object->IsDestroyed(); });
    for (auto& object : objects_)
        if (!object->IsDestroyed()) std::erase_if(object->children_, [](const SceneObject* child) { return child->IsDestroyed(); });
    // Children before parents does not matter: no object reaches another in its destructor.
    std::erase_if(objects_, [](const auto& object) { return object->IsDestroyed(); });
}

void World::ClearScene() {
    ChangeTree();
    for (auto& object : objects_) object->life_->alive = false;
    hasDestroyed_ = true;
    FreeDestroyed();
    delayedDestroys_.clear();
    routines_.clear();
    pendingPointer_.clear();
    pendingKeys_.clear();
    input_.Reset();
    pointerRouter_ = std::make_unique<PointerRouter>(*this);
    accumulatorTicks_ = 0.0;
    time_.SetScale(1.0f);
}

// ---------------------------------------------------------------- queries

Camera* World::GetMainCamera() const {
    for (Camera* camera : cameras_)
        if (camera->isMain && camera->GetObject().IsActiveInTree()) return camera;
    return nullptr;
}

std::optional<RaycastHit> World::Raycast(const Ray& ray) const {
    std::optional<RaycastHit> best;
    for (BoxCollider* collider : colliders_) {
        SceneObject& object = collider->GetObject();
        if (!object.IsActiveInTree()) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        if (!distance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{&object, object.GetFirstGameComponent(), *distance};
    }
    return best;
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, RoutineBody body) {
    const std::optional<double> wait = body();
    if (!wait) return;
    routines_.push_back({Ref<Component>(owner), std::move(body), time_.GetGameTicks() + TicksFromSeconds(*wait)});
}

void World::RunRoutines() {
    // Routines started during this pass wait for the next frame's pass.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Routine& routine = routines_[i];
        Component* owner = routine.owner.Get();
        if (!owner || !owner->GetObject().IsActiveInTree()) {
            routine.body = nullptr;  // a routine ends with its object
            continue;
        }
        if (time_.GetGameTicks() < routine.dueGameTicks) continue;
        RoutineBody body = std::move(routine.body);
        const std::optional<double> wait = body();
        Routine& after = routines_[i];  // the body may have started routines
        if (wait) {
            after.body = std::move(body);
            after.dueGameTicks = time_.GetGameTicks() + TicksFromSeconds(*wait);
        }
    }
    std::erase_if(routines_, [](const Routine& routine) { return !routine.body; });
}

// ---------------------------------------------------------------- frame

template <class Fn>
void World::ForEachLiveComponent(const std::vector<Component*>& list, Fn&& fn) {
    // Components added during the walk wait for the next pass, after their Start.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component->started_ || !component->GetObject().IsActiveInTree()) continue;
        fn(*component);
    }
}

void World::RunPendingStarts() {
    // What the last pass left waits for an object to become active: nothing to do
    // while no tree has changed and nothing new has come.
    if (startsCheckedGeneration_ == treeGeneration_ && startsCheckedCount_ == pendingStart_.size()) return;
    startsCheckedGeneration_ = treeGeneration_;
    // Starting one component may create others; they start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* component = pendingStart_[i];
        if (component->started_ || !component->GetObject().IsActiveInTree()) continue;
        component->started_ = true;
        component->Start();
    }
    std::erase_if(pendingStart_, [](const Component* component) {
        return component->started_ || component->GetObject().IsDestroyed();
    });
    startsCheckedCount_ = pendingStart_.size();
}

void World::RunFixedStep() {
    time_.CountStep();
    input_.BeginFixedStep();
    RunPendingStarts();
    ForEachLiveComponent(fixedStepComponents_, [](Component& component) { component.FixedStep(); });
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* animator = animators_[i];
        if (animator->IsStarted() && animator->GetObject().IsActiveInTree()) animator->Advance(Time::fixedStep);
    }
    const std::int64_t now = time_.GetGameTicks();
    std::vector<SceneObject*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
        SceneObject* object = entry.object.Get();
        if (!object) return true;
        if (entry.dueGameTicks > now) return false;
        due.push_back(object);
        return true;
    });
    for (SceneObject* object : due) Destroy(*object);
    input_.EndFixedStep();
}

void World::QueueKey(Key key) {
    if (key == Key::Back) {
        input_.PressBack(time_.GetScale() > 0.0f);
        return;
    }
    pendingKeys_.push_back(key);
}

void World::DispatchUiEvents() {
    std::vector<PointerEvent> pointer = std::exchange(pendingPointer_, {});
    std::vector<Key> keys = std::exchange(pendingKeys_, {});
    for (const PointerEvent& event : pointer) pointerRouter_->Handle(event);
    for (Key key : keys) input_.onKeyDown.Raise(key);
}

void World::RunFrameSteps() {
    ForEachLiveComponent(frameStepComponents_, [](Component& component) { component.FrameStep(); });
}

void World::RunFrame(std::int64_t realTicks) {
    accumulatorTicks_ += static_cast<double>(realTicks) * time_.GetScale();
    int steps = 0;
    while (accumulatorTicks_ >= static_cast<double>(Time::kStepTicks)) {
        if (time_.GetScale() <= 0.0f || steps == kMaxStepsPerFrame) {
            accumulatorTicks_ = 0.0;  // a stopped clock or a long stall drops the rest
            break;
        }
        RunFixedStep();
        ++steps;
        accumulatorTicks_ -= static_cast<double>(Time::kStepTicks);
    }
    if (time_.GetScale() <= 0.0f) {
        accumulatorTicks_ = 0.0;
        input_.DropPendingBack();
    }

    RunPendingStarts();
    DispatchUiEvents();

    RunPendingStarts();
    RunFrameSteps();
    RunRoutines();

    FreeDestroyed();
}

void World::RunEventFrame(const std::function<void()>& event) {
    RunPendingStarts();
    if (event) event();
    DispatchUiEvents();
    RunPendingStarts();
    FreeDestroyed();
}

}  // namespace sg
