// SPDX-License-Identifier: MIT
// Handles, copies of templates, destruction and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/Event.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

using test::TestWorld;

// The tests build small object trees, then copy, re-parent, walk or destroy them and look at the
// result through Ref handles, which read as empty once their target is destroyed. Behaviours
// defined between the tests supply what each needs: step counts, references to be redirected, a
// destruction from inside a step, a routine that waits. Events are tested without a world, since
// they only hold and call handlers. Where time matters, the world is advanced in steps of 0.02 s
// of game time, so 50 steps make one second.
struct Counter : Behaviour<Counter> {
    int fixedSteps = 0;
    int frameSteps = 0;
    void FixedStep() override { ++fixedSteps; }
    void FrameStep() override { ++frameSteps; }
};

// A template's wiring: one reference into its own tree, one to the outside.
struct Wired : Behaviour<Wired> {
    Ref<SceneObject> child;
    Ref<Counter> childCounter;
    Ref<SceneObject> outside;
    // Handles inside a container have to be redirected too, not only those that are plain fields.
    std::vector<Ref<Counter>> counters;
};

TEST(Copy, RedirectsReferencesInsideTheCopiedTreeAndKeepsOuterOnes) {
    TestWorld world;
    SceneObject& holder = world->CreateObject("templates");
    holder.SetActive(false);
    SceneObject& controller = world->CreateObject("controller");
    SceneObject& original = world->CreateObject("archer", &holder);
    // The holder keeps its default transform, so this local position is also the world position
    // expected of the copy at the root.
    original.GetTransform().SetLocalPosition({4.0f, 0.0f, 190.0f});
    SceneObject& arrow = world->CreateObject("arrow", &original);
    // Switched off by its own flag, unlike the archer, which is inactive only through the holder.
    // The copy must keep that difference.
    arrow.SetActive(false);
    arrow.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    Counter& arrowCounter = arrow.Add<Counter>();
    Wired& wired = original.Add<Wired>();
    wired.child = arrow;
    wired.childCounter = arrowCounter;
    wired.outside = controller;
    wired.counters = {arrowCounter};

    // Copy is given one component but duplicates the whole object with its children, and returns
    // the matching component on the new object.
    Wired& copy = world->Copy(wired);

    SceneObject& copyObject = copy.GetObject();
    EXPECT_EQ(copyObject.GetParent(), nullptr) << "a copy lives at the root";
    EXPECT_EQ(copyObject.GetTransform().GetPosition(), Vector3(4.0f, 0.0f, 190.0f));
    ASSERT_EQ(copyObject.GetChildren().size(), 1u);
    SceneObject* copiedArrow = copyObject.GetChildren()[0];
    EXPECT_FALSE(copiedArrow->IsActive()) << "the copy keeps its template's own active flags";
    EXPECT_EQ(copy.child.Get(), copiedArrow);
    EXPECT_EQ(copy.childCounter.Get(), copiedArrow->Get<Counter>());
    EXPECT_EQ(copy.counters.at(0).Get(), copiedArrow->Get<Counter>());
    EXPECT_EQ(copy.outside.Get(), &controller);
    EXPECT_EQ(wired.child.Get(), &arrow) << "the template is untouched";
    // A copy remembers the object it was made from.
    EXPECT_EQ(copyObject.GetOrigin().Get(), &original);
}

TEST(SceneObject, ActiveInTreeFollowsEveryAncestorChange) {
    TestWorld world;
    SceneObject& screen = world->CreateObject("pnlGame");
    SceneObject& strip = world->CreateObject("strip", &screen);
    SceneObject& button = world->CreateObject("btFence", &strip);
    SceneObject& other = world->CreateObject("pnlShops");
    EXPECT_TRUE(button.IsActiveInTree());
    screen.SetActive(false);
    EXPECT_FALSE(button.IsActiveInTree());
    // The button sits one level below the object that moves, so the change has to reach
    // descendants, not just the strip.
    strip.SetParent(&other);
    EXPECT_TRUE(button.IsActiveInTree()) << "re-parented under an active screen";
    other.SetActive(false);
    EXPECT_FALSE(button.IsActiveInTree());
    // The panel is switched on again first, so that the button's inactive state below can come
    // only from the destruction. The button is still read through a plain reference, so its memory
    // must outlast the Destroy call.
    other.SetActive(true);
    world->Destroy(strip);
    EXPECT_FALSE(button.IsActiveInTree());
}

// a ── b ── c        d ── e   (later b's second child f goes, with its child g)
//      └─ f ── g
TEST(SceneObject, ForEachInTreeGoesDepthFirstInSceneOrderPastTheDestroyed) {
    TestWorld world;
    SceneObject& a = world->CreateObject("a");
    SceneObject& b = world->CreateObject("b", &a);
    world->CreateObject("c", &b);
    SceneObject& f = world->CreateObject("f", &b);
    world->CreateObject("g", &f);
    SceneObject& d = world->CreateObject("d");
    world->CreateObject("e", &d);
    std::string seen;
    // This visitor returns nothing, which lets the walk run to its end. The later ones return a
    // TreeWalk to steer it.
    const auto see = [&](const SceneObject& object) { seen += object.GetName(); };

    EXPECT_TRUE(ForEachInTree(world->GetRoots(), see));
    EXPECT_EQ(seen, "abcfgde");

    world->Destroy(f);
    seen.clear();
    // A walk can also begin at a single const object, which is visited first. With f gone, g goes
    // too, leaving a, b and c.
    const SceneObject& constRoot = a;
    EXPECT_TRUE(ForEachInTree(constRoot, see));
    EXPECT_EQ(seen, "abc");

    seen.clear();
    ForEachInTree(world->GetRoots(), [&](SceneObject& object) {
        see(object);
        // Skipping affects only what lies below b: b itself is seen, c is not, and the walk goes
        // on to the next root, giving "abde".
        return &object == &b ? TreeWalk::SkipChildren : TreeWalk::Descend;
    });
    EXPECT_EQ(seen, "abde");

    seen.clear();
    const bool finished = ForEachInTree(world->GetRoots(), [&](SceneObject& object) {
        see(object);
        return object.GetName() == "c" ? TreeWalk::Stop : TreeWalk::Descend;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(seen, "abc") << "nothing after the stop, not even the next root";
}

TEST(Destroy, HandlesAreNoneAtOnceAndTheObjectGetsNoFurtherCall) {
    TestWorld world;
    SceneObject& unit = world->CreateObject("unit");
    Counter& counter = unit.Add<Counter>();
    SceneObject& child = world->CreateObject("bar", &unit);
    world.Steps(1);
    // The handles are taken before the destruction, so they show that existing ones are emptied,
    // for the component as well as for the child.
    const Ref<Counter> handle = counter;
    const Ref<SceneObject> childHandle = child;

    world->Destroy(unit);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(childHandle) << "children go with their object";
    world->Destroy(unit);  // a second destroy does nothing

    // Destroyed during the frame: neither this frame's FrameStep nor later steps reach it.
    world.Steps(3);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world->FindObject("unit"), nullptr);
}

struct SelfDestroyer : Behaviour<SelfDestroyer> {
    Ref<SceneObject> victim;
    void FixedStep() override {
        // The handle is empty after the first destruction, so the check keeps later steps from
        // dereferencing nothing.
        if (victim) GetWorld().Destroy(*victim);
    }
};

TEST(Destroy, AnObjectDestroyedInAStepIsSkippedForTheRestOfTheFrame) {
    TestWorld world;
    // Created before its victim, so its fixed step comes first in the same pass.
    SelfDestroyer& killer = world->CreateObject("barrel").Add<SelfDestroyer>();
    SceneObject& victim = world->CreateObject("creature");
    Counter& counter = victim.Add<Counter>();
    killer.victim = victim;
    const Ref<Counter> handle = counter;
    world.Frame(Time::kStepTicks);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed before its own step ran";
}

TEST(Destroy, DelayedDestructionCountsGameTimeAndPausesAtScaleZero) {
    TestWorld world;
    SceneObject& body = world->CreateObject("body");
    const Ref<SceneObject> handle = body;
    world->Destroy(body, 1.0);  // 50 steps
    // 49 steps are 0.98 s, the last moment at which the body must still exist.
    world.Steps(49);
    EXPECT_TRUE(handle);
    world->GetTime().SetScale(0.0f);
    world.Seconds(10.0);
    EXPECT_TRUE(handle) << "no game time passes at time scale 0";
    world->GetTime().SetScale(1.0f);
    // The fiftieth step of game time completes the delay; the ten seconds at scale 0 added nothing
    // to it.
    world.Steps(1);
    EXPECT_FALSE(handle);
}

TEST(Event, HandlersRunInOrderAndAreRemovedByIdentityOneAtATime) {
    struct Listener {
        std::vector<int>* calls;
        int id;
        void OnClick() { calls->push_back(id); }
    };
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    Event<> click;
    click.Subscribe(&a, &Listener::OnClick);
    click.Subscribe(&b, &Listener::OnClick);
    click.Subscribe(&a, &Listener::OnClick);
    // The latest matching subscription goes: a, b, a becomes a, b, and the calls are 1, 2.
    // Removing the first one would give 2, 1.
    click.Unsubscribe(&a, &Listener::OnClick);
    click.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2})) << "subscribed twice, removed once: runs once";

    calls.clear();
    click.Unsubscribe(&a, &Listener::OnClick);
    click.Unsubscribe(&a, &Listener::OnClick);  // nothing left to remove
    click.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2}));

    Event<int> empty;
    empty.Raise(3);  // no handler: nothing happens
}

TEST(Event, ARaiseCallsTheHandlersSubscribedWhenItBegan) {
    Event<> click;
    int late = 0, first = 0;
    click.Subscribe([&] {
        ++first;
        // The handler list grows while it is being run, so a raise must neither call the newcomer
        // nor be upset by it.
        click.Subscribe([&] { ++late; });
    });
    click.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    click.Raise();
    // One, not two: this raise runs the handler added by the first raise, and the one added during
    // it waits for the next.
    EXPECT_EQ(late, 1);
}

struct Waiter : Behaviour<Waiter> {
    std::vector<double>* times = nullptr;
    void Start() override {
        // The routine returns the seconds to wait before its next call, or nullopt to end, here on
        // the third call. It captures a bare this, so it is started with this component as its
        // owner and must not outlive it.
        GetWorld().StartRoutine(*this, [this]() -> std::optional<double> {
            times->push_back(GetWorld().GetTime().GetGameTime());
            if (times->size() == 3) return std::nullopt;
            return 0.5;
        });
    }
};

TEST(Routine, WaitsGameTimeAndEndsWithItsObject) {
    TestWorld world;
    std::vector<double> times;
    SceneObject& adapter = world->CreateObject("ads");
    // Set before the first step because Start's routine writes through this pointer at once.
    adapter.Add<Waiter>().times = &times;
    world.Steps(1);
    ASSERT_EQ(times.size(), 1u) << "runs at once up to its first wait";
    world->GetTime().SetScale(0.0f);
    world.Seconds(5.0);
    EXPECT_EQ(times.size(), 1u) << "the wait counts game time";
    world->GetTime().SetScale(1.0f);
    // 25 steps of 0.02 s make exactly the 0.5 s wait.
    world.Steps(25);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_DOUBLE_EQ(times[1], times[0] + 0.5);

    adapter.SetActive(false);
    // 100 steps are 2 s, ample for the third call if the routine were still alive.
    world.Steps(100);
    EXPECT_EQ(times.size(), 2u) << "a routine ends when its object is deactivated";
    adapter.SetActive(true);
    // Showing the object again neither resumes the routine nor starts a new one, since Start has
    // already run.
    world.Steps(100);
    EXPECT_EQ(times.size(), 2u);
}

}  // namespace
}  // namespace sg
