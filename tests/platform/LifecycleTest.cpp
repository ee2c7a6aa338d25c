// SPDX-License-Identifier: MIT
// The engine's calls into components: Start, FixedStep, FrameStep, and the frame order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TestWorld.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

using test::TestWorld;

// Each test builds its own world, attaches behaviours that count their calls, advances it by steps
// or by one frame of ticks, and checks the counts. Probe also writes its tag and the callback to a
// vector the test owns, so the calls of several objects can be compared in order. Its trace and
// tag are set after Add returns, which works because Start waits until the world runs. Two more
// behaviours act on the world from inside a fixed step.
struct Probe : Behaviour<Probe> {
    std::vector<std::string>* trace = nullptr;
    std::string tag = "probe";
    int starts = 0, fixedSteps = 0, frameSteps = 0;
    void Start() override {
        ++starts;
        if (trace) trace->push_back(tag + ".start");
    }
    void FixedStep() override {
        ++fixedSteps;
        if (trace) trace->push_back(tag + ".fixed");
    }
    void FrameStep() override {
        ++frameSteps;
        if (trace) trace->push_back(tag + ".frame");
    }
};

TEST(Lifecycle, StartRunsOnceBeforeTheFirstStep) {
    TestWorld world;
    std::vector<std::string> trace;
    Probe& probe = world->CreateObject("unit").Add<Probe>();
    probe.trace = &trace;
    world.Steps(3);
    EXPECT_EQ(probe.starts, 1);
    EXPECT_EQ(probe.fixedSteps, 3);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "probe.start");
}

TEST(Lifecycle, ObjectShownAtTimeScaleZeroStartsInTheFrame) {
    TestWorld world;
    world->GetTime().SetScale(0.0f);
    SceneObject& panel = world->CreateObject("panel");
    panel.SetActive(false);
    Probe& probe = panel.Add<Probe>();
    world.Steps(2);
    EXPECT_EQ(probe.starts, 0);
    panel.SetActive(true);
    world.Steps(1);
    EXPECT_EQ(probe.starts, 1);
    // No fixed step runs at scale 0, so Start had to come from the frame itself. The single frame
    // step also shows that the two earlier frames passed the hidden panel by.
    EXPECT_EQ(probe.fixedSteps, 0);
    EXPECT_EQ(probe.frameSteps, 1);
}

TEST(Lifecycle, HiddenBeforeStartingDoesNotStartUntilShown) {
    TestWorld world;
    SceneObject& object = world->CreateObject("cannon");
    Probe& probe = object.Add<Probe>();
    object.SetActive(false);
    // The object is hidden before its Start was due, and that Start has to stay pending through
    // these steps, not be lost.
    world.Steps(5);
    EXPECT_EQ(probe.starts, 0);
    object.SetActive(true);
    world.Steps(1);
    EXPECT_EQ(probe.starts, 1);
}

struct Spawner : Behaviour<Spawner> {
    Ref<Probe> templateProbe;
    Ref<Probe> spawned;
    void FixedStep() override {
        // The handle is empty only before the first copy, so later steps make no more.
        if (!spawned) spawned = GetWorld().Copy(*templateProbe);
    }
};

TEST(Lifecycle, CopyMadeInAFixedStepStartsBeforeTheNextOne) {
    TestWorld world;
    SceneObject& holder = world->CreateObject("templates");
    holder.SetActive(false);
    Probe& original = world->CreateObject("creature", &holder).Add<Probe>();
    Spawner& spawner = world->CreateObject("spawner").Add<Spawner>();
    spawner.templateProbe = original;
    // Two steps in one frame: the copy made in the first starts at the second's
    // pending Starts, so the second step already reaches it started.
    world.Frame(2 * Time::kStepTicks);
    ASSERT_TRUE(spawner.spawned);
    EXPECT_EQ(spawner.spawned->starts, 1);
    // One, not two: the step that makes the copy does not run it.
    EXPECT_EQ(spawner.spawned->fixedSteps, 1);
    EXPECT_EQ(original.starts, 0) << "templates under an inactive holder never act";
}

TEST(Lifecycle, ComponentsRunInCreationOrder) {
    TestWorld world;
    std::vector<std::string> trace;
    Probe& a = world->CreateObject("a").Add<Probe>();
    Probe& b = world->CreateObject("b").Add<Probe>();
    a.trace = b.trace = &trace;
    a.tag = "a";
    b.tag = "b";
    world.Steps(1);
    // Each phase goes through both objects before the next begins; a does not run all its calls
    // first.
    const std::vector<std::string> expected{"a.start", "b.start", "a.fixed", "b.fixed", "a.frame", "b.frame"};
    EXPECT_EQ(trace, expected);
}

struct ScaleStopper : Behaviour<ScaleStopper> {
    int stepsBeforeStop = 1;
    int steps = 0;
    void FixedStep() override {
        // With stepsBeforeStop at 2, the first step counts 1 and goes on, the second counts 2 and
        // stops time.
        if (++steps == stepsBeforeStop) GetWorld().GetTime().SetScale(0.0f);
    }
};

TEST(Lifecycle, AStepThatStopsTimeEndsTheFrameSteps) {
    TestWorld world;
    ScaleStopper& stopper = world->CreateObject("controller").Add<ScaleStopper>();
    stopper.stepsBeforeStop = 2;
    world.Frame(Time::kStepTicks * 5);
    EXPECT_EQ(stopper.steps, 2);
    EXPECT_EQ(world->GetTime().GetStepCount(), 2);
    // What was left in the accumulator is dropped, not run later.
    world->GetTime().SetScale(1.0f);
    // A frame of no ticks adds no time, so a third step could only come from the three steps'
    // worth left over above.
    world.Frame(0);
    EXPECT_EQ(stopper.steps, 2);
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotFrames) {
    TestWorld world;
    Probe& probe = world->CreateObject("unit").Add<Probe>();
    world.Steps(1);
    world->GetTime().SetScale(0.0f);
    world.Steps(10);
    EXPECT_EQ(probe.fixedSteps, 1);
    // One frame from the running step plus ten at scale 0.
    EXPECT_EQ(probe.frameSteps, 11);
    EXPECT_EQ(world->GetTime().GetStepCount(), 1);
}

TEST(Lifecycle, GameTimeComesFromTheStepCount) {
    TestWorld world;
    world.Steps(50);
    EXPECT_EQ(world->GetTime().GetStepCount(), 50);
    EXPECT_DOUBLE_EQ(world->GetTime().GetGameTime(), 1.0);
    // A long frame runs at most the frame limit of steps.
    world.Frame(kTicksPerSecond * 5);
    EXPECT_EQ(world->GetTime().GetStepCount(), 50 + World::kMaxStepsPerFrame);
}

TEST(Lifecycle, FramesOfASixtiethRunStepsAsTheClockAllows) {
    TestWorld world;
    // Sixty frames share fifty steps, so some frames run none. The exact totals need
    // kTicksPerSecond to divide by 60 without remainder.
    for (int i = 0; i < 60; ++i) world.Frame(kTicksPerSecond / 60);
    EXPECT_EQ(world->GetTime().GetStepCount(), 50);
    EXPECT_EQ(world.clock().Now().ticks, kTicksPerSecond);
}

}  // namespace
}  // namespace sg
