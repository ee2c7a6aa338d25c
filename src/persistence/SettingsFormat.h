// SPDX-License-Identifier: MIT
// The settings file: plain text, one "name value" pair a line, so a player can read it.
//
//   # Shroomguard settings
//   musicVolume 80
//   effectsVolume 100
//   muted no
//   fullScreen no
//   ads simulated
//
// The reader takes nothing on trust: it accepts only printable ASCII lines of a
// bounded length, known names, each once, and values in their range; anything else
// is an error that names the line. A name the file lacks keeps its default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "persistence/Expected.h"
#include "persistence/PlayerSettings.h"

namespace sg::save {

inline constexpr std::size_t kMaxSettingsBytes = 4096;  // far above what the writer makes
inline constexpr std::size_t kMaxSettingsLine = 80;     // characters, without the line end

[[nodiscard]] Expected<PlayerSettings> ReadPlayerSettings(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::vector<std::uint8_t> WritePlayerSettings(const PlayerSettings& record);

}  // namespace sg::save
