// SPDX-License-Identifier: MIT
// Which renderer draws the window, as a player or a test asks for it (--renderer).
#pragma once

#include <optional>
#include <string_view>

namespace sg {

// Automatic: the accelerated renderer (OpenGL and the like) unless it would draw on
// the CPU anyway (a software rasteriser such as llvmpipe), where SDL's own software
// renderer starts sooner, takes less memory and draws a frame for less.
enum class RendererChoice { Automatic, Software, Accelerated };

[[nodiscard]] inline std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Automatic;
    if (text == "software") return RendererChoice::Software;
    if (text == "accelerated") return RendererChoice::Accelerated;
    return std::nullopt;
}

}  // namespace sg
