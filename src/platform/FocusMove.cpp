// SPDX-License-Identifier: MIT
// The focus's move: the weighted distance to each candidate ahead.
#include "platform/FocusMove.h"

#include <cmath>
#include <limits>

namespace sg {

namespace {

constexpr float kAheadPoints = 1.0f;  // less than this along the direction is beside, not ahead

// The offset seen along the direction and across it.
Vector2 AlongAndAcross(Vector2 offset, Direction direction) {
    switch (direction) {
        case Direction::Up: return {-offset.y, offset.x};
        case Direction::Down: return {offset.y, offset.x};
        case Direction::Left: return {-offset.x, offset.y};
        case Direction::Right: return {offset.x, offset.y};
    }
    return {0.0f, 0.0f};
}

}  // namespace

std::optional<std::size_t> FindFocusAhead(Vector2 from, Direction direction, std::span<const Vector2> candidates) {
    std::optional<std::size_t> best;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Vector2 seen = AlongAndAcross(candidates[i] - from, direction);
        const float along = seen.x;
        const float across = std::abs(seen.y);
        if (along < kAheadPoints || across > along * kFocusMaxSlope) continue;
        const float score = along + kFocusCrossWeight * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

}  // namespace sg
