// SPDX-License-Identifier: MIT
// The engine's one random source.
#pragma once

#include <cstdint>
#include <random>

namespace sg {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // An integer in [min, max); min when the range is empty. Written out rather than
    // through a distribution so every standard library draws the same sequence.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + engine_() % span);
    }

private:
    std::mt19937 engine_;
};

}  // namespace sg
