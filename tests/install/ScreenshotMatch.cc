// SPDX-License-Identifier: MIT
// Compares two screenshots of the game, pixel by pixel: the same size, and nearly all
// pixels within a small distance of each other (two machines' drivers may round a
// colour differently, and an edge may fall one pixel over). The package test compares
// the installed game's picture with the one the build machine takes of the same binary.
//   ScreenshotMatch SHOT.png REFERENCE.png
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr int kChannelTolerance = 24;       // of 255, per colour channel
constexpr double kMostDifferingShare = 0.01;  // of the pixels

SDL_Surface* LoadRgba(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "FAIL: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) std::fprintf(stderr, "FAIL: cannot convert %s: %s\n", path, SDL_GetError());
    return image;
}

const Uint8* PixelAt(const SDL_Surface* image, int x, int y) {
    return static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ScreenshotMatch SHOT.png REFERENCE.png\n");
        return 2;
    }
    SDL_Surface* shot = LoadRgba(argv[1]);
    SDL_Surface* reference = LoadRgba(argv[2]);
    int result = 1;
    if (shot && reference && (shot->w != reference->w || shot->h != reference->h)) {
        std::fprintf(stderr, "FAIL: %s is %d x %d, %s is %d x %d\n", argv[1], shot->w, shot->h, argv[2], reference->w,
                     reference->h);
    } else if (shot && reference) {
        long differing = 0;
        for (int y = 0; y < shot->h; ++y) {
            for (int x = 0; x < shot->w; ++x) {
                const Uint8* a = PixelAt(shot, x, y);
                const Uint8* b = PixelAt(reference, x, y);
                int most = 0;
                for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
                if (most > kChannelTolerance) ++differing;
            }
        }
        const double share = static_cast<double>(differing) / (static_cast<double>(shot->w) * shot->h);
        std::printf("%d x %d, %.2f%% of the pixels differ by more than %d\n", shot->w, shot->h, share * 100.0,
                    kChannelTolerance);
        if (share <= kMostDifferingShare) {
            result = 0;
        } else {
            std::fprintf(stderr, "FAIL: the pictures differ\n");
        }
    }
    if (shot) SDL_FreeSurface(shot);
    if (reference) SDL_FreeSurface(reference);
    return result;
}
