// SPDX-License-Identifier: MIT
// Reading a PNG back into memory, for the tools that check what a window wrote.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sg {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row from the top; red, green, blue, alpha in memory order
};

// The picture in `path`; on failure false, with why in `error`.
bool ReadPng(const std::string& path, RgbaPicture& picture, std::string& error);

}  // namespace sg
