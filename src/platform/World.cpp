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
#include "platform/WorldTap.h"

namespace sg {

// Owns the scene objects and runs them frame by frame. Register files a component into lists by
// hook and kind, RunPendingStarts marks it as started, and the step walks call only marked
// entries. Destroy merely flags an object and its subtree as dead; FreeDestroyed releases them at
// the end of a frame, so a walk in progress never loses the memory under it. RunFrame turns real
// time into fixed steps, then serves input, frame steps and routines, while RunEventFrame serves a
// single event without letting time pass.
World::World(WorldServices services)
    : clock_(services.clock),
      playClock_(services.clock),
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
    for (const auto& object : objects_)
        if (object) object->life_->alive = false;
    // Left to the implicit destruction, the members declared after objects_, such as the component
    // lists, would be gone before the objects.
    objects_.Clear();
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *owned;
    objects_.Add(std::move(owned), object);
    if (parent) {
        // The links are set directly, without Reparent: a new object stands in no child list and
        // not among the roots yet.
        object.parent_ = parent;
        object.transform_.parent_ = &parent->transform_;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    return object;
}

// Moves the object to the end of the new parent's children, or of the roots when `parent` is null.
// The old parent is read before parent_ changes, since it tells which list to leave.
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
    // Under a shown parent, components that were found hidden earlier can start now; if the object
    // is still hidden, this does nothing.
    QueueStartsUnder(object);
}

// Files a component under each hook it fills and under its kind, then queues its Start. The three
// kind lists share the one field kindSlot_, so a component may stand in at most one of them.
void World::Register(Component& component) {
    if (component.HasFixedStep()) fixedStepComponents_.Add(&component, component);
    if (component.HasFrameStep()) frameStepComponents_.Add(&component, component);
    component.serial_ = nextSerial_++;
    component.pendingStart_ = true;
    pendingStart_.push_back({component.serial_, &component});  // the latest serial: it goes last
    if (auto* animator = dynamic_cast<Animator*>(&component)) animators_.Add(animator, *animator);
    if (auto* collider = dynamic_cast<BoxCollider*>(&component)) colliders_.Add(collider, *collider);
    if (auto* camera = dynamic_cast<Camera*>(&component)) cameras_.Add(camera, *camera);
}

// Gathers the components that wait outside pendingStart_, sorts them by serial and merges them in.
// One that is already listed has pendingStart_ set and is passed over, so none is listed twice.
void World::QueueStartsUnder(SceneObject& object) {
    if (!object.IsActiveInTree()) return;
    // What waits to start under the shown object, down through its shown descendants.
    foundScratch_.clear();
    // The order of this walk does not matter, because the sort below restores the order of
    // registration.
    walkScratch_.assign(1, &object);
    while (!walkScratch_.empty()) {
        SceneObject* next = walkScratch_.back();
        walkScratch_.pop_back();
        for (const auto& component : next->components_)
            if (!component->started_ && !component->pendingStart_) foundScratch_.push_back({component->serial_, component.get()});
        for (SceneObject* child : next->children_)
            if (child->active_ && !child->IsDestroyed()) walkScratch_.push_back(child);
    }
    if (foundScratch_.empty()) return;
    auto bySerial = [](const PendingStart& a, const PendingStart& b) { return a.serial < b.serial; };
    std::sort(foundScratch_.begin(), foundScratch_.end(), bySerial);
    for (const PendingStart& found : foundScratch_) found.component->pendingStart_ = true;
    // Into their places by order of registration. In a pass, those before the entry being
    // started wait for the next pass, as they would have had they waited in the list all along.
    const std::uint64_t current = inStartPass_ ? pendingStart_[startPassPosition_].serial : 0;
    const std::size_t before = static_cast<std::size_t>(
        std::lower_bound(foundScratch_.begin(), foundScratch_.end(), PendingStart{current, nullptr}, bySerial) - foundScratch_.begin());
    const auto middle = static_cast<std::ptrdiff_t>(pendingStart_.size());
    pendingStart_.insert(pendingStart_.end(), foundScratch_.begin(), foundScratch_.end());
    // Both halves must be sorted: the old one is, because Register appends growing serials and a
    // spent entry keeps its serial, and the new one was sorted above.
    std::inplace_merge(pendingStart_.begin(), pendingStart_.begin() + middle, pendingStart_.end(), bySerial);
    // Keeps the position on the entry being started. With 7 and 8 listed, 7 starting at position
    // 0, and 3, 5 and 9 found, the list becomes 3, 5, 7, 8, 9 and the position 2, which is 7
    // again; 9 still starts in this pass.
    if (inStartPass_) startPassPosition_ += before;
}

// Copies one object, then its live children by recursion, and notes each original with its copy in
// `scope`. References are not redirected here, since their targets may not be copied yet.
SceneObject& World::CopyTree(const SceneObject& original, SceneObject* parent, CopyScope& scope) {
    SceneObject& copy = CreateObject(original.GetName(), parent);
    scope.MapObject(&original, &copy);
    copy.active_ = original.active_;
    copy.transform_.SetLocalPosition(original.transform_.GetLocalPosition());
    copy.transform_.SetLocalRotation(original.transform_.GetLocalRotation());
    for (const auto& component : original.components_) {
        std::unique_ptr<Component> clone = component->Clone();
        // Noted before the move below, while `clone` still holds the pointer.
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
        // Waits for the whole tree, because a component may refer to an object that was copied
        // after it.
        scope.PatchAll();
    }
    // CopyTree carried over the local pose, which is wrong for a root whose original has a parent.
    // An original at local x 2 under an unturned parent at x 10 gives a copy at 2 first, and at 12
    // after this line.
    copy->transform_.SetPositionAndRotation(original.GetTransform().GetPosition(), original.GetTransform().GetRotation());
    // Only the root of the copy remembers its original; the objects copied below it get no origin
    // here.
    copy->origin_ = Ref<SceneObject>(const_cast<SceneObject*>(&original));
    ChangeTree();  // the copied flags were set directly, past SetActive
    // Comes last, so that handlers see the copy placed, patched and with its origin set.
    onCopied.Raise(*copy);
    return *copy;
}

// Flags the object and everything below it at once. A child that is already dead ends the descent
// there, since what it had below it was flagged when it died.
void World::MarkDestroyed(SceneObject& object) {
    if (object.IsDestroyed()) return;
    ChangeTree();
    object.life_->alive = false;
    for (SceneObject* child : object.children_) MarkDestroyed(*child);
}

void World::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    MarkDestroyed(object);
    // Only the top of the subtree is listed; Free reaches the rest through the children. The early
    // return for dead objects keeps an object from being listed twice.
    destroyed_.push_back(&object);
}

void World::Destroy(SceneObject& object, double seconds) {
    if (object.IsDestroyed()) return;
    // Held by a Ref, because the object may die some other way before its time. Entries are looked
    // at only in fixed steps, so even a delay of 0 waits for the end of one.
    delayedDestroys_.push_back({Ref<SceneObject>(object), time_.GetGameTicks() + TicksFromSeconds(seconds)});
}

// Walks all objects in creation order and finds hidden ones too. A null entry is the gap of a
// freed object.
SceneObject* World::FindObject(std::string_view name) const {
    for (const auto& object : objects_)
        if (object && !object->IsDestroyed() && object->GetName() == name) return object.get();
    return nullptr;
}

std::size_t World::CountLiveObjects() const noexcept {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(),
                                                  [](const auto& object) { return object && !object->IsDestroyed(); }));
}

void World::FreeDestroyed() {
    if (destroyed_.empty()) return;
    // These entries are plain pointers, so those of dead objects must leave before their
    // components are freed.
    std::erase_if(pendingStart_, [](const PendingStart& entry) {
        return !entry.component || entry.component->GetObject().IsDestroyed();
    });
    std::vector<SceneObject*> destroyed = std::exchange(destroyed_, {});
    // An object whose parent died too goes with its parent's subtree.
    for (SceneObject* object : destroyed) {
        SceneObject* parent = object->parent_;
        // If a child C was destroyed and then its parent P, the list holds C and P: C is skipped
        // here, and Free(P) takes it along.
        if (parent && parent->IsDestroyed()) continue;
        if (parent)
            std::erase(parent->children_, object);
        else
            std::erase(roots_, object);
        Free(*object);
    }
    // Done after the last removal and outside the walks, which go by index and would miss entries
    // if the lists closed up under them.
    fixedStepComponents_.CloseGapsIfMany();
    frameStepComponents_.CloseGapsIfMany();
    animators_.CloseGapsIfMany();
    colliders_.CloseGapsIfMany();
    cameras_.CloseGapsIfMany();
    objects_.CloseGapsIfMany();
    destroyed.clear();
    destroyed_.swap(destroyed);  // keeps its room for the next frame
}

// Takes a dead object out of every list that points to it or its components before objects_ lets
// go of it, which destroys both.
void World::Free(SceneObject& object) {
    // Children first, while the parent still names them; a child that lives on (moved
    // under the object after it died) stays, as it would have.
    for (SceneObject* child : object.children_)
        if (child->IsDestroyed()) Free(*child);
    for (const auto& component : object.components_) {
        Component& c = *component;
        // The hook lists hold only components that fill the hook, hence the slot test. The kind
        // lists need none, as Register filed every component of those kinds.
        if (c.fixedStepSlot_ != Component::kNoSlot) fixedStepComponents_.Remove(c);
        if (c.frameStepSlot_ != Component::kNoSlot) frameStepComponents_.Remove(c);
        if (auto* animator = dynamic_cast<Animator*>(&c)) animators_.Remove(*animator);
        if (auto* collider = dynamic_cast<BoxCollider*>(&c)) colliders_.Remove(*collider);
        if (auto* camera = dynamic_cast<Camera*>(&c)) cameras_.Remove(*camera);
    }
    objects_.Remove(object);  // no object reaches another in its destructor
}

// Every object counts as destroyed before the first is freed, and the lists of plain pointers are
// emptied before objects_. Unlike Destroy, this frees at once, so it must not be called from a
// component or during a walk.
void World::ClearScene() {
    ChangeTree();
    for (const auto& object : objects_)
        if (object) object->life_->alive = false;
    pendingStart_.clear();
    destroyed_.clear();
    roots_.clear();
    fixedStepComponents_.Clear();
    frameStepComponents_.Clear();
    animators_.Clear();
    colliders_.Clear();
    cameras_.Clear();
    objects_.Clear();
    delayedDestroys_.clear();
    routines_.clear();
    pendingPointer_.clear();
    pendingKeys_.clear();
    pendingFocus_.clear();
    input_.Reset();
    onCopied.Clear();
    // A new router, so that nothing the old one kept outlasts the objects.
    pointerRouter_ = std::make_unique<PointerRouter>(*this);
    accumulatorTicks_ = 0.0;
    time_.SetScale(1.0f);
    playClock_.Reset();
}

// ---------------------------------------------------------------- queries

Camera* World::GetMainCamera() const {
    // If several cameras qualify, the one created first wins.
    for (Camera* camera : cameras_)
        if (camera && camera->isMain && camera->GetObject().IsActiveInTree()) return camera;
    return nullptr;
}

std::optional<RaycastHit> World::Raycast(const Ray& ray) const {
    std::optional<RaycastHit> best;
    for (BoxCollider* collider : colliders_) {
        if (!collider) continue;
        SceneObject& object = collider->GetObject();
        if (!object.IsActiveInTree()) continue;
        const std::optional<float> distance = collider->Intersect(ray);
        // An equal distance does not replace the hit: with colliders at 5, 3 and 3, the second is
        // returned. Among equals the one created first wins.
        if (!distance || (best && *distance >= best->distance)) continue;
        best = RaycastHit{&object, object.GetFirstGameComponent(), *distance};
    }
    return best;
}

// ---------------------------------------------------------------- routines

void World::StartRoutine(Component& owner, RoutineBody body) {
    // The first stretch runs at once, inside the caller; a routine that finishes in it is never
    // listed.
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
        // Hiding the owner ends the routine as well; showing it again does not bring the routine
        // back.
        if (!owner || !owner->GetObject().IsActiveInTree()) {
            routine.body = nullptr;  // a routine ends with its object
            continue;
        }
        if (time_.GetGameTicks() < routine.dueGameTicks) continue;
        // Moved out before the call, because a routine started by the body may make routines_ grow
        // and move its entries, this body among them. `routine` must not be used after the call
        // for the same reason.
        RoutineBody body = std::move(routine.body);
        const std::optional<double> wait = body();
        Routine& after = routines_[i];  // the body may have started routines
        if (wait) {
            after.body = std::move(body);
            // The wait counts from now, not from the earlier due time, so lateness is not made up:
            // due at 100, run at 104 with a wait of 50 ticks, it is next due at 154.
            after.dueGameTicks = time_.GetGameTicks() + TicksFromSeconds(*wait);
        }
    }
    std::erase_if(routines_, [](const Routine& routine) { return !routine.body; });
}

// ---------------------------------------------------------------- frame

template <class List, class Fn>
void World::ForEachLiveComponent(const List& list, Fn&& fn) {
    // Components added during the walk wait for the next pass, after their Start. The
    // marks tell the started ones, so templates that never start are never visited.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A gap must read as unmarked, since the entry is used below without a null test.
        if (!list.IsMarked(i)) continue;
        Component* component = list[i];
        // Asked at each entry's turn, because an earlier call in this walk may have hidden its
        // object.
        if (!component->GetObject().IsActiveInTree()) continue;
        fn(*component);
    }
}

// Lets the walks see the component from now on. Colliders and cameras get no mark: Raycast and
// GetMainCamera find them even before their Start.
void World::MarkStarted(Component& component) {
    if (component.fixedStepSlot_ != Component::kNoSlot) fixedStepComponents_.Mark(component);
    if (component.frameStepSlot_ != Component::kNoSlot) frameStepComponents_.Mark(component);
    if (component.ClassKey() == &Animator::kClassKey) animators_.Mark(static_cast<Animator&>(component));
}

void World::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // In registration order. Starting one component may create others, or show objects
    // whose components wait: those after it start in the same pass (QueueStartsUnder).
    inStartPass_ = true;
    // The position is a member because QueueStartsUnder, reached from a Start, moves it when it
    // merges entries in front. The size is read anew each time, as the list may grow.
    for (startPassPosition_ = 0; startPassPosition_ < pendingStart_.size(); ++startPassPosition_) {
        Component* component = pendingStart_[startPassPosition_].component;
        if (!component) continue;
        pendingStart_[startPassPosition_].component = nullptr;
        component->pendingStart_ = false;
        // One found hidden waits outside the list until its object is shown.
        if (!component->GetObject().IsActiveInTree()) continue;
        // Set before Start runs, so that a Start which shows its own object again does not queue
        // this component a second time.
        component->started_ = true;
        MarkStarted(*component);
        component->Start();
    }
    inStartPass_ = false;
    // Entries merged in before the position still hold their component, and so stay for the next
    // pass.
    std::erase_if(pendingStart_, [](const PendingStart& entry) { return !entry.component; });
}

void World::RunFixedStep() {
    time_.CountStep();
    input_.BeginFixedStep();
    RunPendingStarts();
    ForEachLiveComponent(fixedStepComponents_, [](Component& component) { component.FixedStep(); });
    // An animator added during this walk is not marked yet and is passed over until its Start has
    // run.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        if (!animators_.IsMarked(i)) continue;
        Animator* animator = animators_[i];
        if (animator->GetObject().IsActiveInTree()) animator->Advance(Time::fixedStep);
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
    // An object with two due entries is destroyed once; the second call finds it dead and returns.
    for (SceneObject* object : due) Destroy(*object);
    input_.EndFixedStep();
}

void World::QueuePointer(PointerEvent event) {
    if (tap_) tap_->OnInput(event);
    if (event.phase == PointerPhase::Down) input_.NoteUsed(InputDevice::Pointer);
    pendingPointer_.push_back(event);
}

void World::QueueFocus(bool hasFocus) {
    if (tap_) tap_->OnInput(FocusChange{hasFocus});
    pendingFocus_.push_back(hasFocus);
}

void World::QueueKey(Key key) {
    if (tap_) tap_->OnInput(key);
    input_.NoteUsed(InputDevice::Keys);
    if (key == Key::Back) {
        // Back skips the key queue: input_ takes it at once, told whether game time is running,
        // and RunFrame has a pending one dropped while the scale is 0.
        input_.PressBack(time_.GetScale() > 0.0f);
        return;
    }
    pendingKeys_.push_back(key);
}

// Serves the queues by kind, pointers, then keys, then focus, whatever order they arrived in. They
// are emptied first, so input queued by a handler waits for the next dispatch.
void World::DispatchUiEvents() {
    std::vector<PointerEvent> pointer = std::exchange(pendingPointer_, {});
    std::vector<Key> keys = std::exchange(pendingKeys_, {});
    std::vector<bool> focus = std::exchange(pendingFocus_, {});
    for (const PointerEvent& event : pointer) pointerRouter_->Handle(event);
    for (Key key : keys) input_.onKeyDown.Raise(key);
    for (bool hasFocus : focus) input_.onFocusChange.Raise(hasFocus);
}

void World::RunFrameSteps() {
    ForEachLiveComponent(frameStepComponents_, [](Component& component) { component.FrameStep(); });
}

void World::RunFrame(std::int64_t realTicks) {
    if (tap_) tap_->OnFrameBegin(realTicks);
    // At scale 2 a frame of 0.025 s adds 0.05 s: two steps run, and 0.01 s stays for the next
    // frame.
    accumulatorTicks_ += static_cast<double>(realTicks) * time_.GetScale();
    int steps = 0;
    while (accumulatorTicks_ >= static_cast<double>(Time::kStepTicks)) {
        // A step may stop the clock, so the scale is tested before each one. A frame of 0.5 s at
        // scale 1 is worth 25 steps: 16 run and the other 9 are dropped.
        if (time_.GetScale() <= 0.0f || steps == kMaxStepsPerFrame) {
            accumulatorTicks_ = 0.0;  // a stopped clock or a long stall drops the rest
            break;
        }
        RunFixedStep();
        ++steps;
        accumulatorTicks_ -= static_cast<double>(Time::kStepTicks);
    }
    if (time_.GetScale() <= 0.0f) {
        // Drops the part of a step left over as well, so that play resumes with an empty
        // accumulator.
        accumulatorTicks_ = 0.0;
        input_.DropPendingBack();
    }

    // A frame too short for a fixed step still needs this, so that handlers meet started
    // components.
    RunPendingStarts();
    DispatchUiEvents();

    // What the handlers created or showed gets its Start before its first FrameStep.
    RunPendingStarts();
    RunFrameSteps();
    RunRoutines();

    FreeDestroyed();
    if (tap_) tap_->OnFrameEnd();
}

// Leaves the accumulator, the frame steps and the routines alone, so no game time passes.
void World::RunEventFrame(const std::function<void()>& event) {
    if (tap_) tap_->OnEventFrameBegin();
    RunPendingStarts();
    if (event) event();
    // Told even when `event` is empty, and before the input queued by the event is dispatched.
    if (tap_) tap_->OnEventDone();
    DispatchUiEvents();
    RunPendingStarts();
    FreeDestroyed();
    if (tap_) tap_->OnFrameEnd();
}

void QueueInput(World& world, const InputEvent& input) {
    struct Queue {
        World& world;
        void operator()(const PointerEvent& pointer) const { world.QueuePointer(pointer); }
        void operator()(Key key) const { world.QueueKey(key); }
        void operator()(FocusChange focus) const { world.QueueFocus(focus.hasFocus); }
    };
    // Chooses the queue by the kind the variant holds; a kind without a matching overload in Queue
    // does not compile.
    std::visit(Queue{world}, input);
}

}  // namespace sg
