// SPDX-License-Identifier: MIT
// The floats next to a value, for cases on both sides of a threshold.
#pragma once

#include <cmath>
#include <limits>

namespace sg::test {

[[nodiscard]] inline float JustAbove(float value) {
    return std::nextafter(value, std::numeric_limits<float>::infinity());
}
[[nodiscard]] inline float JustBelow(float value) {
    return std::nextafter(value, -std::numeric_limits<float>::infinity());
}

}  // namespace sg::test
