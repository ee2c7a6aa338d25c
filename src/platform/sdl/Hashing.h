// SPDX-License-Identifier: MIT
// FNV-1a over bytes: the keys of the renderer's caches (figures, backdrop, view).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Model.h"

namespace sg {

inline constexpr std::uint64_t kHashSeed = 1469598103934665603ull;

[[nodiscard]] inline std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t hash = kHashSeed) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

template <typename T>
[[nodiscard]] std::uint64_t HashOf(const T& value, std::uint64_t hash) {
    return Hash(&value, sizeof value, hash);
}

// Everything of a model's shapes that shows when they are drawn.
[[nodiscard]] inline std::uint64_t HashShapes(const std::vector<Shape>& shapes, std::uint64_t hash) {
    for (const Shape& shape : shapes) {
        hash = HashOf(shape.kind, hash);
        hash = HashOf(shape.offset, hash);
        hash = HashOf(shape.size, hash);
        hash = HashOf(shape.color, hash);
        hash = HashOf(shape.part, hash);
        hash = HashOf(shape.pitchDegrees, hash);
        hash = HashOf(shape.glows, hash);
    }
    return hash;
}

}  // namespace sg
