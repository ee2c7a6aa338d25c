// SPDX-License-Identifier: MIT
// The animator: requests take effect at the next advance, the current state keeps running.
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

using test::TestWorld;

struct AnimatorFixture {
    TestWorld world;
    Animator* animator;
    AnimatorFixture() {
        animator = &world->CreateObject("warrior").Add<Animator>();
        animator->states = {{"idle2", 1.0f, true}, {"attack", 0.5f, true}};
        world.Steps(1);  // starts, and advances idle2 by one step
    }
};

TEST(Animator, ANewRequestShowsOnlyAfterTheNextAdvance) {
    AnimatorFixture f;
    EXPECT_EQ(f.animator->CurrentState().name, "idle2");
    EXPECT_FLOAT_EQ(f.animator->CurrentState().normalizedTime, 0.02f);
    f.animator->Play("attack");
    EXPECT_EQ(f.animator->CurrentState().name, "idle2") << "in the step of the request the old state is current";
    f.world.Steps(1);
    EXPECT_EQ(f.animator->CurrentState().name, "attack");
    EXPECT_FLOAT_EQ(f.animator->CurrentState().normalizedTime, 0.0f) << "the switching advance adds nothing";
    f.world.Steps(1);
    EXPECT_FLOAT_EQ(f.animator->CurrentState().normalizedTime, 0.04f);
}

TEST(Animator, RequestingTheCurrentStateKeepsItRunning) {
    AnimatorFixture f;
    f.animator->Play("attack");
    f.world.Steps(1);
    for (int i = 0; i < 30; ++i) {
        f.animator->Play("attack");
        f.world.Steps(1);
    }
    // 30 advances of 0.02 s on a 0.5 s clip: past one whole cycle, still counting.
    EXPECT_NEAR(f.animator->CurrentState().normalizedTime, 1.2f, 1e-5f);
    EXPECT_NEAR(f.animator->CurrentState().Phase(), 0.2f, 1e-5f);
}

TEST(Animator, UnknownStateIsIgnoredWithOneWarning) {
    AnimatorFixture f;
    f.world->GetLog().TakeEntries();
    f.animator->Play("dance");
    f.animator->CrossFade("dance", 0.0f);
    f.world.Steps(1);
    EXPECT_EQ(f.animator->CurrentState().name, "idle2");
    const auto entries = f.world->GetLog().TakeEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
}

}  // namespace
}  // namespace sg
