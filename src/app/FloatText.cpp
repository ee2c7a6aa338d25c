// SPDX-License-Identifier: MIT
// Shortest round-trip text of a float, with or without a float to_chars.
#include "app/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace sg {

std::string ShortestFloatText(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, ec == std::errc{} ? end : text);
#else
    return FindShortestFloatText(value);
#endif
}

std::string FindShortestFloatText(float value) {
    if (!std::isfinite(value) || value == 0.0f) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return text;
    }
    const char* sign = value < 0.0f ? "-" : "";
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        // The nearest decimal of `digits` significant digits, as an integer and a power of ten.
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(static_cast<double>(value)));
        std::string significand;
        const char* at = text;
        for (; *at != 'e'; ++at)
            if (*at != '.') significand += *at;
        const long exponent = std::strtol(at + 1, nullptr, 10) - (digits - 1);
        const long long nearest = std::stoll(significand);

        // Next to a power of two the gap below a float is half the gap above, so the
        // nearest decimal may not read back while its neighbour on the wide side does.
        for (const long long candidate : {nearest, nearest - 1, nearest + 1}) {
            char decimal[48];
            std::snprintf(decimal, sizeof decimal, "%s%llde%ld", sign, candidate, exponent);
            if (candidate <= 0 || std::strtof(decimal, nullptr) != value) continue;
            // A whole number is written out in full where that is no longer than its
            // exponent form ("134217728", not "1.3421773e+08"), and written out it is exact.
            const int exponentForm = digits + (digits > 1 ? 1 : 0) + 4;  // "d.ddde+XX"
            const long wholeDigits = exponent + digits;
            if (exponent >= 0 && wholeDigits <= exponentForm) {
                std::snprintf(decimal, sizeof decimal, "%.0f", static_cast<double>(value));
            }
            return decimal;
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));  // max_digits10 always reads back
    return text;
}

}  // namespace sg
