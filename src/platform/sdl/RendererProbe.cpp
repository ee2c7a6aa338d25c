// SPDX-License-Identifier: MIT
// The environment, the X server's extensions and the GL driver's name, read as signs
// of an OpenGL that draws on the CPU.
#include "platform/sdl/RendererProbe.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include <SDL_syswm.h>  // after it, Xlib's macros: nothing below may be named None or Bool

namespace sg {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareGalliumDrivers{"llvmpipe", "softpipe", "swr"};
constexpr std::array<std::string_view, 5> kSoftwareRendererNames{"llvmpipe", "softpipe", "swrast", "SwiftShader",
                                                                  "Software Rasterizer"};
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString

bool IsTrue(const char* value) {
    if (!value || !*value) return false;
    const std::string_view text(value);
    return text != "0" && text != "false";
}

#if defined(SDL_VIDEO_DRIVER_X11)
// The X library is SDL's own, already loaded: asked for one function, not linked.
std::string FindXServerSign(const SDL_SysWMinfo& info) {
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return {};
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(library, "XQueryExtension"));
    auto has = [&](const char* extension) {
        int opcode = 0, event = 0, error = 0;
        return query(info.info.x11.display, extension, &opcode, &event, &error) != 0;
    };
    std::string sign;
    if (query && !has("DRI3") && !has("DRI2")) sign = "the X server offers no direct rendering (neither DRI3 nor DRI2)";
    SDL_UnloadObject(library);
    return sign;
}
#endif

}  // namespace

std::string FindSoftwareGlSign(SDL_Window* window) {
    if (IsTrue(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) return "LIBGL_ALWAYS_SOFTWARE is set";
    if (const char* driver = std::getenv("GALLIUM_DRIVER"))
        for (std::string_view software : kSoftwareGalliumDrivers)
            if (software == driver) return "GALLIUM_DRIVER is " + std::string(software);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) return FindXServerSign(info);
#else
    (void)window;
#endif
    return {};
}

std::string FindSoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return {};
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (std::string_view software : kSoftwareRendererNames)
        if (text.find(software) != std::string_view::npos) return "OpenGL draws with " + std::string(text);
    return {};
}

}  // namespace sg
