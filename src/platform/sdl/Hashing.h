// FNV-1a over bytes: the keys of the renderer's caches (figures, backdrop, view).
#pragma once

#include <cstddef>
#include <cstdint>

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

}  // namespace sg
