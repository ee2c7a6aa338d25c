// SPDX-License-Identifier: MIT
// A small checksum of the game's state: a recording keeps one every few frames, and a
// replay that comes to another one has gone its own way from that frame on.
#pragma once

#include <cstdint>

namespace sg {
class GameSession;
}

namespace sg::replay {

// The engine's count of steps and draws, the play clock, the controller's battle and
// every unit's place and energy; nothing that only shows.
[[nodiscard]] std::uint32_t ChecksumOf(const GameSession& session);

}  // namespace sg::replay
