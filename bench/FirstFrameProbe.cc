// SPDX-License-Identifier: MIT
// Preloaded into the game by ProcessBench: at the first presented frame it writes the
// monotonic clock ("seconds.nanoseconds\n") to the descriptor named by
// SG_FIRST_FRAME_FD and ends the process at once.
//
// Built as the FirstFrameProbe target (bench/FirstFrameProbe.so in the build folder).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* fd = std::getenv("SG_FIRST_FRAME_FD")) {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        if (write(std::atoi(fd), line, static_cast<std::size_t>(length)) < 0) _exit(3);
    }
    _exit(0);
}
