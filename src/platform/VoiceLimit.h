// SPDX-License-Identifier: MIT
// How many voices of one clip may sound at once: one more over its limit takes the place
// of the oldest still sounding, so a crowd of archers never piles up twenty shots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sg {

struct SoundingVoice {
    const void* clip;
    std::uint64_t startedAt;  // any order that grows with each start
};

// The voice (its index in `sounding`) that gives way for one more of `clip`; none while
// fewer than `limit` of it sound, or when the limit is 0 (any number).
[[nodiscard]] std::optional<std::size_t> VoiceToGiveWay(std::span<const SoundingVoice> sounding, const void* clip,
                                                        int limit);

}  // namespace sg
