// SPDX-License-Identifier: MIT
// The font of the game's text, found at run time: fontconfig's best match for DejaVu Sans.
#pragma once

#include <optional>
#include <string>

namespace sg {

// The file of a scalable font that SDL_ttf opens, or none with the reason in `problem`.
// The layout of the screens is measured in DejaVu Sans (Debian's fonts-dejavu-core);
// without it fontconfig offers the nearest sans font it has.
[[nodiscard]] std::optional<std::string> FindFontFile(std::string& problem);

}  // namespace sg
