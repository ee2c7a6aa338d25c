// SPDX-License-Identifier: MIT
// Choosing the voice that gives way.
#include "platform/VoiceLimit.h"

namespace sg {

// Scans the voices once, counting those that play `clip` and remembering the earliest started,
// whose index it returns when the count has reached `limit`.
std::optional<std::size_t> VoiceToGiveWay(std::span<const SoundingVoice> sounding, const void* clip, int limit) {
    if (limit <= 0) return std::nullopt;
    int count = 0;
    std::optional<std::size_t> oldest;
    for (std::size_t i = 0; i < sounding.size(); ++i) {
        if (sounding[i].clip != clip) continue;
        ++count;
        // On equal starts the lower index stays.
        if (!oldest || sounding[i].startedAt < sounding[*oldest].startedAt) oldest = i;
    }
    if (count < limit) return std::nullopt;
    return oldest;
}

}  // namespace sg
