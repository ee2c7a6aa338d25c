// SPDX-License-Identifier: MIT
// Decoding through SDL_image, converted to one pixel format whatever the file holds.
#include "platform/sdl/PngFile.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace sg {

// Loads an image through SDL_image, converts it to four bytes per pixel and copies it into the
// caller's vector; `picture` is left as it was when loading or conversion fails.
bool ReadPng(const std::string& path, RgbaPicture& picture, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return false;
    }
    picture.width = image->w;
    picture.height = image->h;
    picture.pixels.resize(static_cast<std::size_t>(image->w) * static_cast<std::size_t>(image->h));
    // Rows are copied one by one because a surface's pitch can be larger than width times four,
    // while the vector has no gaps between rows.
    for (int y = 0; y < image->h; ++y)
        std::memcpy(picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->w),
                    static_cast<const Uint8*>(image->pixels) + y * image->pitch, static_cast<std::size_t>(image->w) * 4);
    SDL_FreeSurface(image);
    return true;
}

}  // namespace sg
