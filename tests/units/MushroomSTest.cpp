// SPDX-License-Identifier: MIT
// The spinning mushroom pickup.
#include <gtest/gtest.h>

#include <cmath>

#include "units/UnitsField.h"

namespace sg {
namespace {

using test::UnitsField;

// Turns the mushroom for 50 steps of 0.02 s, one second, and checks that its forward direction
// stays level and lies 60 degrees from the start, a dot product of 0.5.
TEST(MushroomS, SpinsSixtyDegreesPerSecondAboutItsUpAxis) {
    UnitsField field;
    SceneObject& object = field->CreateObject("mushroom");
    object.Add<MushroomS>();
    field.world.Steps(50);
    const Vector3 forward = object.GetTransform().Forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(forward, kWorldForward), std::cos(glm::radians(60.0f)), 1e-5f);
}

}  // namespace
}  // namespace sg
