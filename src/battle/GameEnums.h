// SPDX-License-Identifier: MIT
// The game's shared enumerations and their names (as scripts and dumps spell them).
#pragma once

#include <cstdint>
#include <string_view>

namespace sg {

enum class EWarType : std::int32_t { Pause = 0, Battle = 1, Campaing = 2 };

enum class EWarriorType : std::int32_t { Warrior = 0, Archer = 1, Worker = 2, Knife = 3, Rifle = 4, GirlTorch = 5, Barrel = 6, Fence = 7 };

enum class EDamageType : std::int32_t { Ax = 0, Paw = 1, Arrow = 2, Knife = 3, Rifle = 4, GirlTorch = 5, Fire = 6 };

enum class EMessageType : std::int32_t { DOYOUEXIT = 0, LOST = 1, RATEUS = 2, WIN = 3, CANNONGUN = 4 };

std::string_view ToString(EWarType value);
std::string_view ToString(EWarriorType value);
std::string_view ToString(EDamageType value);
std::string_view ToString(EMessageType value);

}  // namespace sg
