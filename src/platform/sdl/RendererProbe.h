// SPDX-License-Identifier: MIT
// Whether OpenGL would draw on the CPU here (Mesa's llvmpipe and the like): then SDL's
// own software renderer does the same work sooner, in less memory and for less CPU.
#pragma once

#include <string>

#include <SDL.h>

namespace sg {

// The signs that can be read without making a GL context (which would load the
// rasteriser, tens of megabytes, before the first frame): the environment asking Mesa
// for software, or an X server without direct rendering (Xvfb, a remote or VNC
// server). Empty when nothing says so.
[[nodiscard]] std::string FindSoftwareGlSign(SDL_Window* window);

// What the driver of an accelerated renderer says it is, when it is a software
// rasteriser after all; empty for real hardware or a renderer that is not OpenGL.
[[nodiscard]] std::string FindSoftwareRasteriser(SDL_Renderer* renderer);

}  // namespace sg
