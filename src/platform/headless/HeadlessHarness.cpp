// SPDX-License-Identifier: MIT
// The headless world's backends, frames, input and recorders.
#include "platform/headless/HeadlessHarness.h"

#include <utility>

#include "platform/PointerRouter.h"
#include "platform/UI.h"

namespace sg {

namespace {

// Drives a world by hand for tests: time moves only through Frame and Steps, input is queued
// inside an event frame, and buttons are found by walking the scene. Ad calls are recorded by
// whichever ad service is current; KeepAdCalls moves them to earlierAdCalls_ before that service
// is read or replaced, so their order survives RenewAds.
Vector2 CentreOf(const SceneObject& object) {
    const Vector3 centre = object.GetTransform().GetPosition();
    return {centre.x, centre.y};
}

}  // namespace

// The world gets a raw pointer to the scripted ads, or null without options.ads, so scripted_ has
// to be initialised before world_.
HeadlessHarness::HeadlessHarness(HeadlessOptions options)
    : scripted_(options.ads ? std::make_unique<ScriptedAds>() : nullptr),
      world_(WorldServices{clock_, audio_, application_, Log::Mode::Memory, options.seed, options.files,
                           std::move(options.dataFolder), scripted_.get()}) {}

HeadlessHarness::~HeadlessHarness() {
    // The scene goes before the services it uses.
    world_.ClearScene();
    world_.SetAds(nullptr);
    // Made with a reference to the world, so it goes while the world still exists, and after the
    // world has let go of it.
    adFree_.reset();
}

void HeadlessHarness::Frame(std::int64_t ticks) {
    // The clock moves first, so code run in this frame reads the new time.
    clock_.Advance(ticks);
    world_.RunFrame(ticks);
}

void HeadlessHarness::Steps(int count) {
    for (int i = 0; i < count; ++i) Frame(Time::kStepTicks);
}

void HeadlessHarness::EventFrame(const std::function<void()>& event) { world_.RunEventFrame(event); }

void HeadlessHarness::Tap(Vector2 point) {
    EventFrame([&] {
        world_.QueuePointer({PointerPhase::Down, point});
        world_.QueuePointer({PointerPhase::Up, point});
    });
}

void HeadlessHarness::Drag(Vector2 from, Vector2 to) {
    EventFrame([&] {
        world_.QueuePointer({PointerPhase::Down, from});
        // A halfway point makes the movement gradual: from (100, 200) to (300, 200) it passes
        // (200, 200).
        world_.QueuePointer({PointerPhase::Drag, (from + to) * 0.5f});
        world_.QueuePointer({PointerPhase::Drag, to});
        world_.QueuePointer({PointerPhase::Up, to});
    });
}

void HeadlessHarness::PressKey(Key key) {
    EventFrame([&] { world_.QueueKey(key); });
}

// Taps the place, not the object: whatever lies on top there receives it.
void HeadlessHarness::Click(const SceneObject& button) { Tap(CentreOf(button)); }

std::vector<SceneObject*> HeadlessHarness::FindButtons(std::string_view name) const {
    std::vector<SceneObject*> found;
    ForEachInTree(world_.GetRoots(), [&](SceneObject& object) {
        if (object.GetName() == name && object.Get<Button>()) found.push_back(&object);
    });
    return found;
}

// The first match active along with its parents, or null; it may still be covered by something
// else.
SceneObject* HeadlessHarness::FindShownButton(std::string_view name) const {
    for (SceneObject* button : FindButtons(name))
        if (button->IsActiveInTree()) return button;
    return nullptr;
}

std::vector<SceneObject*> HeadlessHarness::ClickableButtons() {
    std::vector<SceneObject*> found;
    ForEachInTree(world_.GetRoots(), [&](SceneObject& object) {
        // Skipping the whole branch means each object's own flag is enough here.
        if (!object.IsActive()) return TreeWalk::SkipChildren;
        if (object.Get<Button>() && TopAtCentreOf(object) == &object) found.push_back(&object);
        return TreeWalk::Descend;
    });
    return found;
}

SceneObject* HeadlessHarness::TopAtCentreOf(const SceneObject& button) {
    return world_.GetPointerRouter().HitTest(CentreOf(button));
}

void HeadlessHarness::RenewAds(bool adFree) {
    KeepAdCalls();
    // The world drops its pointer before the old service is destroyed.
    world_.SetAds(nullptr);
    scripted_.reset();
    adFree_.reset();
    if (adFree) {
        adFree_ = std::make_unique<AdFreeAds>(world_, true);
        world_.SetAds(adFree_.get());
    } else {
        scripted_ = std::make_unique<ScriptedAds>();
        world_.SetAds(scripted_.get());
    }
}

std::vector<std::string> HeadlessHarness::TakeAdCalls() {
    KeepAdCalls();
    return std::exchange(earlierAdCalls_, {});
}

void HeadlessHarness::KeepAdCalls() {
    std::vector<std::string> calls = scripted_ ? scripted_->TakeCalls() : adFree_ ? adFree_->TakeCalls()
                                                                                  : std::vector<std::string>{};
    for (std::string& call : calls) earlierAdCalls_.push_back(std::move(call));
}

void HeadlessHarness::Drain() {
    audio_.startedEffects.clear();
    application_.urls.clear();
    application_.shares.clear();
    world_.GetLog().TakeEntries();
    // Collected first, so calls still held by the current service are discarded too and do not
    // turn up in the next TakeAdCalls.
    KeepAdCalls();
    earlierAdCalls_.clear();
}

}  // namespace sg
