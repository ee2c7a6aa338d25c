// SPDX-License-Identifier: MIT
// Transforms, lanes, the camera and ray casts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

#include "common/TestWorld.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

using test::TestWorld;

// Checks placement from the bottom up: transforms that walk, turn and change parent, then a camera
// that maps world points to the screen and back to rays, then ray casts made from such rays. Each
// test builds its own world, so no placement carries over. Results are compared exactly where the
// numbers should come out exact or both sides do the same arithmetic, and with a small tolerance
// where normalising or projecting rounds.
TEST(Transform, WalkingAndTurningAlongALaneKeepsXBitIdentical) {
    TestWorld world;
    for (const float x : {2.0f, 4.0f, 6.0f, 8.0f, 10.0f}) {
        for (const float yaw : {0.0f, 180.0f}) {
            SceneObject& unit = world->CreateObject("unit");
            unit.GetTransform().SetPositionAndRotation({x, 0.0f, 190.0f}, YawRotation(yaw));
            // A rounding error in x too small to notice in one step would pile up over 10,000 of
            // them.
            for (int step = 0; step < 10'000; ++step) {
                Transform& t = unit.GetTransform();
                t.Translate(kWorldForward * (0.5f * Time::fixedStep));
                // The turns alternate: step 0 looks at a point 3 lower in z, step 100 at one 3
                // higher, step 200 lower again, which makes 100 turns for each unit.
                if (step % 100 == 0) {
                    // Turn to face a point further along the lane, then back, as the torch girl does.
                    t.LookAt(t.GetPosition() + Vector3(0.0f, 0.0f, step % 200 == 0 ? -3.0f : 3.0f));
                    t.Translate(-kWorldForward * Time::fixedStep);
                }
                t.Translate(kWorldUp * (-0.1f * Time::fixedStep));
            }
            // Comparing the bits leaves no tolerance: a change in the last place of x already
            // fails.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(unit.GetTransform().GetPosition().x), std::bit_cast<std::uint32_t>(x))
                << "lane " << x << " facing " << yaw;
        }
    }
}

TEST(Transform, ReparentingKeepsTheWorldPlacement) {
    TestWorld world;
    SceneObject& panel = world->CreateObject("pnlBase");
    panel.GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    SceneObject& bar = world->CreateObject("bar");
    bar.GetTransform().SetPosition({300.0f, 200.0f, 0.0f});
    // The world position stays, so the local one becomes the difference: 300 - 100 = 200 and 200 -
    // 50 = 150.
    bar.SetParent(&panel, true);
    EXPECT_EQ(bar.GetTransform().GetPosition(), Vector3(300.0f, 200.0f, 0.0f));
    EXPECT_EQ(bar.GetTransform().GetLocalPosition(), Vector3(200.0f, 150.0f, 0.0f));
    // With the panel at the origin, world and local positions agree. The bar moving along proves
    // that it really hangs on the panel.
    panel.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(bar.GetTransform().GetPosition(), Vector3(200.0f, 150.0f, 0.0f));
}

TEST(Transform, LookAtTurnsForwardToThePointAndKeepsUpUp) {
    TestWorld world;
    Transform& t = world->CreateObject("girl").GetTransform();
    t.SetPosition({6.0f, 0.0f, 200.0f});
    t.LookAt({6.0f, 0.0f, 195.0f});
    EXPECT_EQ(t.Forward(), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(t.Up(), kWorldUp);
    // From (6, 0, 200) to (9, 0, 204) is (3, 0, 4), of length 5, so forward is (0.6, 0, 0.8).
    // Neither is exact in a float, hence the tolerance.
    t.LookAt({9.0f, 0.0f, 204.0f});
    EXPECT_NEAR(t.Forward().x, 0.6f, 1e-6f);
    EXPECT_NEAR(t.Forward().z, 0.8f, 1e-6f);
    EXPECT_NEAR(t.Up().y, 1.0f, 1e-6f);
}

// A camera looking down at the field from one side. The direction (0.6, -0.8, 0) has length 1:
// from height 18 it meets the ground after 18 / 0.8 = 22.5 units, at x = -6 + 13.5 = 7.5 and z =
// 196. The world owns the camera, so the pointer is good for as long as the fixture lives.
struct CameraFixture {
    TestWorld world;
    Camera* camera;
    CameraFixture() {
        SceneObject& object = world->CreateObject("Main Camera");
        object.GetTransform().SetPositionAndRotation({-6.0f, 18.0f, 196.0f}, LookRotation({0.6f, -0.8f, 0.0f}));
        camera = &object.Add<Camera>();
    }
};

TEST(Camera, ScreenRayThroughTheProjectionOfAPointPassesThroughIt) {
    CameraFixture f;
    for (const Vector3 p : {Vector3(2.0f, 0.0f, 189.0f), Vector3(10.0f, 0.0f, 205.0f), Vector3(6.0f, 2.0f, 175.0f)}) {
        const Vector3 screen = f.camera->WorldToScreen(p);
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = f.camera->ScreenRay({screen.x, screen.y});
        const Vector3 toPoint = p - ray.origin;
        // The dot product is the distance along the ray to the spot nearest p. This holds only for
        // a direction of length 1, so a ray that is not normalised fails here too.
        const Vector3 closest = ray.origin + ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(Distance(closest, p), 1e-3f);
    }
}


// The camera keeps its view's terms between calls: a move, a turn or a zoom must still
// show at once, exactly as a camera made there would see it.
TEST(Camera, ProjectsFromWhereItIsNowAfterMovingTurningOrZooming) {
    CameraFixture f;
    const Vector3 point{6.0f, 0.0f, 190.0f};
    (void)f.camera->WorldToScreen(point);
    Transform& t = f.camera->GetTransform();
    // Wrapping each lambda in std::function gives the three one common type, which the braced list
    // needs.
    const auto changes = {
        std::function<void()>([&] { t.SetPosition({-5.0f, 17.0f, 195.0f}); }),
        std::function<void()>([&] { t.SetRotation(LookRotation({0.7f, -0.7f, 0.1f})); }),
        std::function<void()>([&] { f.camera->fieldOfViewDegrees = 55.0f; }),
    };
    // The changes add up: the turn is tested at the moved place, and the zoom at the moved place
    // with the new rotation.
    for (const auto& change : changes) {
        change();
        // This camera has projected nothing yet, so it cannot hold terms from an earlier view.
        // Both cameras then compute from the same inputs, which is why exact equality is fair.
        CameraFixture fresh;
        fresh.camera->GetTransform().SetPositionAndRotation(t.GetPosition(), t.GetRotation());
        fresh.camera->fieldOfViewDegrees = f.camera->fieldOfViewDegrees;
        EXPECT_EQ(f.camera->WorldToScreen(point), fresh.camera->WorldToScreen(point));
        EXPECT_EQ(f.camera->ScreenRay({300.0f, 200.0f}).direction, fresh.camera->ScreenRay({300.0f, 200.0f}).direction);
    }
}
TEST(Raycast, ReturnsTheNearestActiveColliderAndItsFirstGameComponent) {
    struct Cell : Behaviour<Cell> {};
    struct Other : Behaviour<Other> {};
    CameraFixture f;
    auto makeBox = [&](const char* name, Vector3 position) -> SceneObject& {
        SceneObject& box = f.world->CreateObject(name);
        box.GetTransform().SetPosition(position);
        box.Add<BoxCollider>().size = {1.8f, 0.2f, 1.8f};
        box.Add<Cell>();
        box.Add<Other>();
        return box;
    };
    // The far box is made first, so taking the first collider found would give the wrong answer.
    // The ray aims at its centre but passes height 1 at about x = 5.33, which is 0.67 from the
    // near box's centre and inside its half width of 0.9.
    SceneObject& far = makeBox("far", {6.0f, 0.0f, 197.0f});
    SceneObject& near = makeBox("near", {6.0f, 1.0f, 197.0f});
    const Vector3 screen = f.camera->WorldToScreen({6.0f, 0.0f, 197.0f});
    const Ray ray = f.camera->ScreenRay({screen.x, screen.y});

    auto hit = f.world->Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &near);
    EXPECT_NE(dynamic_cast<Cell*>(hit->gameComponent), nullptr) << "the first game component, not a collider";

    // The same ray now goes past the inactive box to the one behind it; with both inactive there
    // is no hit at all.
    near.SetActive(false);
    hit = f.world->Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &far);
    far.SetActive(false);
    EXPECT_FALSE(f.world->Raycast(ray));
}

}  // namespace
}  // namespace sg
