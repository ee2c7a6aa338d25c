// SPDX-License-Identifier: MIT
// The stars of a won level, by the mushrooms left when it is won.
#pragma once

namespace sg {

inline constexpr int kThreeStarsAbove = 1000;  // mushrooms left, not included
inline constexpr int kTwoStarsAbove = 500;

// 3 above 1000 mushrooms, 2 above 500, 1 otherwise (a win never scores less).
[[nodiscard]] int StarsForMushroomsLeft(int mushrooms) noexcept;

}  // namespace sg
