// SPDX-License-Identifier: MIT
// The engine's one random source.
#pragma once

#include <cstdint>
#include <random>

namespace sg {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed), seed_(seed) {}
    void Seed(std::uint32_t seed) { Restore(seed, 0); }

    // Where the sequence stands: the seed and the draws made since. A replay puts a new
    // source where a recorded one stood.
    [[nodiscard]] std::uint32_t GetSeed() const noexcept { return seed_; }
    [[nodiscard]] std::uint64_t GetDraws() const noexcept { return draws_; }
    void Restore(std::uint32_t seed, std::uint64_t draws) {
        engine_.seed(seed);
        engine_.discard(draws);
        seed_ = seed;
        draws_ = draws;
    }

    // An integer in [min, max); min when the range is empty. Written out rather than
    // through a distribution so every standard library draws the same sequence.
    int Int(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        ++draws_;
        return static_cast<int>(static_cast<std::int64_t>(min) + engine_() % span);
    }

private:
    std::mt19937 engine_;
    std::uint32_t seed_;
    std::uint64_t draws_ = 0;
};

}  // namespace sg
