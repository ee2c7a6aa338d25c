// SPDX-License-Identifier: MIT
// Arrows in flight.
#include <gtest/gtest.h>

#include <cmath>

#include "units/UnitsField.h"

namespace sg {
namespace {

using test::UnitsField;

// Flies arrows through a hand-built field and checks their speed, lane, reach and blow. AddArrow
// places and turns an arrow and gives it the field's canvas before any step runs. The flight test
// then runs whole world steps, while the hit test calls Begin and runs the arrow's step alone, so
// each effect belongs to one known step.
ArrowS& AddArrow(UnitsField& field, Vector3 at, float yawDegrees) {
    SceneObject& object = field->CreateObject("arrow");
    object.GetTransform().SetPositionAndRotation(at, YawRotation(yawDegrees));
    ArrowS& arrow = object.Add<ArrowS>();
    arrow.SetCanvasUI(*field.ui);
    return arrow;
}

TEST(ArrowS, FliesTowardsMinusZWhicheverWayItFacesAndKeepsItsLane) {
    for (float yaw : {0.0f, 180.0f}) {
        SCOPED_TRACE(yaw);
        UnitsField field;
        ArrowS& arrow = AddArrow(field, {6.0f, 1.0f, 200.0f}, yaw);
        field.world.Steps(500);
        const Vector3 at = arrow.GetTransform().GetPosition();
        EXPECT_EQ(at.x, 6.0f);
        EXPECT_NEAR(at.z, 200.0f - 3.0f * 10.0f, 0.01f);
    }
}

TEST(ArrowS, HitsTheNearestLivingCreatureStrictlyWithinReach) {
    UnitsField field;
    ArrowS& arrow = AddArrow(field, {2.0f, 0.0f, 100.0f}, 0.0f);
    field.AddEnemy({2.0f, 0.0f, 99.5f}, 0.0f);                        // dying: no target
    field.AddEnemy({std::nextafter(2.0f, 3.0f), 0.0f, 99.0f});      // next lane
    EnemyS& target = field.AddEnemy({2.0f, 0.0f, 100.0f - 1.5f});
    const Ref<SceneObject> object = arrow.GetObject();
    field.Begin();

    field.FixedStep(arrow);  // exactly 1.5 away: flies on
    EXPECT_EQ(target.damage, 0.0f);
    EXPECT_LT(arrow.GetTransform().GetPosition().z, 100.0f);

    // The first step moved the arrow 3 * 0.02 = 0.06, so the target is now 1.44 away and within
    // reach.
    field.FixedStep(arrow);
    EXPECT_FLOAT_EQ(target.damage, 15.0f * (1.0f - 0.25f));
    EXPECT_EQ(object, nullptr) << "gone at once, so it cannot hit twice";
}

}  // namespace
}  // namespace sg
