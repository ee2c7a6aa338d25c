// SPDX-License-Identifier: MIT
// A controller's stick as arrows, both sides of its thresholds, and a held direction's
// repeat on the wall clock.
#include <gtest/gtest.h>

#include <optional>

#include "platform/PadDirections.h"

namespace sg {
namespace {

constexpr float kJustUnder = 0.4999f;

TEST(StickDirections, PressesPastHalfAndLetsGoUnderAThird) {
    StickDirections stick;
    EXPECT_EQ(stick.Move(kJustUnder, 0.0f), std::nullopt);
    EXPECT_EQ(stick.Move(0.5f, 0.0f), Key::Right);
    // Held: no second press while it leans on, nor while it eases back to the release.
    EXPECT_EQ(stick.Move(1.0f, 0.2f), std::nullopt);
    EXPECT_EQ(stick.Move(0.3f, 0.0f), std::nullopt);
    EXPECT_EQ(stick.GetHeld(), Key::Right);
    EXPECT_EQ(stick.Move(0.2999f, 0.0f), std::nullopt);
    EXPECT_EQ(stick.GetHeld(), std::nullopt);
    EXPECT_EQ(stick.Move(0.5f, 0.0f), Key::Right);  // pressed again
}

TEST(StickDirections, TheStrongerAxisDecidesAndATurnPressesAnew) {
    const struct {
        float x, y;
        std::optional<Key> pressed;
    } fromCentre[] = {
        {0.0f, -0.8f, Key::Up}, {0.0f, 0.8f, Key::Down}, {-0.8f, 0.0f, Key::Left}, {0.8f, 0.0f, Key::Right},
        {0.6f, -0.7f, Key::Up}, {-0.7f, 0.6f, Key::Left}, {0.35f, 0.35f, std::nullopt},
    };
    for (const auto& c : fromCentre) {
        StickDirections stick;
        EXPECT_EQ(stick.Move(c.x, c.y), c.pressed) << c.x << " " << c.y;
    }
    // From right straight over to down: the new direction is pressed at once.
    StickDirections stick;
    EXPECT_EQ(stick.Move(0.9f, 0.0f), Key::Right);
    EXPECT_EQ(stick.Move(0.4f, 0.45f), std::nullopt);  // down is not yet past the press
    EXPECT_EQ(stick.Move(0.4f, 0.6f), Key::Down);
    EXPECT_EQ(stick.GetHeld(), Key::Down);
}

TEST(HeldRepeat, RepeatsAfterADelayThenSteadilyUntilLetGo) {
    HeldRepeat repeat;
    const Timestamp start{1000};
    auto at = [&](double seconds) { return Timestamp{start.ticks + TicksFromSeconds(seconds)}; };
    repeat.Press(Key::Left, start);
    EXPECT_EQ(repeat.TakeDue(at(0.399)), std::nullopt);
    EXPECT_EQ(repeat.TakeDue(at(0.4)), Key::Left);
    EXPECT_EQ(repeat.TakeDue(at(0.5)), std::nullopt);
    EXPECT_EQ(repeat.TakeDue(at(0.52)), Key::Left);
    // A long stall gives one repeat, not a burst.
    EXPECT_EQ(repeat.TakeDue(at(3.0)), Key::Left);
    EXPECT_EQ(repeat.TakeDue(at(3.0)), std::nullopt);
    repeat.Release(Key::Up);  // another key: still held
    EXPECT_EQ(repeat.TakeDue(at(4.0)), Key::Left);
    repeat.Release(Key::Left);
    EXPECT_EQ(repeat.TakeDue(at(10.0)), std::nullopt);
}

}  // namespace
}  // namespace sg
