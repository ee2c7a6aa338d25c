// SPDX-License-Identifier: MIT
// A 32-bit float as the shortest decimal that reads back as the same float.
#pragma once

#include <string>

namespace sg {

// "0.1", not "0.100000001": std::to_chars where the standard library has it for
// floats, otherwise FindShortestFloatText (the same number, maybe written otherwise).
[[nodiscard]] std::string ShortestFloatText(float value);

// The same decimal found by search, for standard libraries without a float to_chars
// (the browser build's): the fewest significant digits that read back as the value, and
// of those the decimal nearest to it; written as digits and a power of ten ("1e-1").
[[nodiscard]] std::string FindShortestFloatText(float value);

}  // namespace sg
