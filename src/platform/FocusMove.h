// SPDX-License-Identifier: MIT
// Where a focus moves on the screen when a direction is pressed: to the nearest
// candidate ahead of it, as a television's or a console's menus move.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/Math.h"

namespace sg {

enum class Direction { Up, Down, Left, Right };

// A step across the direction counts this many times a step along it, so a move goes
// to what lies in line before what lies nearer but to the side.
inline constexpr float kFocusCrossWeight = 2.0f;
// What lies more than this many times as far across the direction as along it is not
// ahead: a move never turns a corner, yet reaches a screen's corner buttons.
inline constexpr float kFocusMaxSlope = 3.0f;

// The index of the candidate that a move from `from` reaches, or none when nothing lies
// ahead (a candidate at `from` itself never counts). Among equals the first wins.
[[nodiscard]] std::optional<std::size_t> FindFocusAhead(Vector2 from, Direction direction,
                                                        std::span<const Vector2> candidates);

}  // namespace sg
