// SPDX-License-Identifier: MIT
// Opening the window, pumping its events, capturing what it shows.
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <SDL_image.h>

#include "AppIcon.h"
#include "BuildSettings.h"
#include "platform/PointerRouter.h"
#include "platform/World.h"
#include "platform/sdl/RendererProbe.h"

namespace sg {
namespace {

// Opens an SDL window with one renderer and turns its events into keys, focus changes and pointer
// events for a World. Open connects to the display, creates the window, sets its icon and picks a
// renderer, undoing the earlier steps when a later one fails. The finished object owns the window,
// the renderer and the video subsystem and gives them back in its destructor. PumpEvents also sets
// the flags for lost textures and needed redraws, which stay set until the caller takes them.
constexpr int kDefaultRefreshRate = 60;
constexpr int kIconPixels = 128;

// An empty variable counts as unset, so DISPLAY="" gives false just like no DISPLAY at all.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The launcher's picture; a window without it only looks plainer, so it is no error.
void SetIcon(SDL_Window* window) {
    SDL_RWops* source = SDL_RWFromConstMem(settings::kIconSvg, sizeof settings::kIconSvg - 1);
    SDL_Surface* icon = source ? IMG_LoadSizedSVG_RW(source, kIconPixels, kIconPixels) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the picture
    // loaded.
    if (source) SDL_RWclose(source);
    if (!icon) {
        std::fprintf(stderr, "SDL: the window has no icon: %s\n", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL_SetWindowIcon makes its own copy of the picture, so the surface can go at once.
    SDL_FreeSurface(icon);
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, Uint32 vsync) {
    // Otherwise SDL may present the software surface through OpenGL, which would draw
    // on the CPU as well.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync);
}

// The renderer the choice asks for, and a line for the log that says which and why.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice, Uint32 vsync, std::string& note) {
    if (choice == RendererChoice::Software) {
        note = "SDL: drawing with the software renderer (--renderer software)";
        return CreateSoftwareRenderer(window, vsync);
    }
    // This test needs only the window, so a sign found here saves creating an accelerated renderer
    // just to destroy it.
    if (choice == RendererChoice::Automatic) {
        if (const std::string sign = FindSoftwareGlSign(window); !sign.empty()) {
            note = "SDL: drawing with the software renderer: " + sign + ", so OpenGL would draw on the CPU";
            return CreateSoftwareRenderer(window, vsync);
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer && choice == RendererChoice::Automatic) {
        if (const std::string rasteriser = FindSoftwareRasteriser(renderer); !rasteriser.empty()) {
            // SDL allows a window one renderer at a time, so this one must go before the software
            // one is created.
            SDL_DestroyRenderer(renderer);
            note = "SDL: drawing with the software renderer: " + rasteriser + ", a software rasteriser";
            return CreateSoftwareRenderer(window, vsync);
        }
    }
    if (!renderer) {
        // The error is read before the fallback makes further SDL calls, which could replace the
        // message.
        note = std::string("SDL: drawing with the software renderer: no accelerated one (") + SDL_GetError() + ")";
        return CreateSoftwareRenderer(window, vsync);
    }
    SDL_RendererInfo info;
    // A failed call leaves info unfilled, so its name is read only when the call returns 0.
    const char* name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "?";
    note = std::string("SDL: drawing with the accelerated renderer (") + name + ")";
    return renderer;
}

}  // namespace

std::optional<std::string> SdlWindow::FindMissingDisplay() {
#if defined(__unix__) && !defined(__ANDROID__)
    // An explicit video driver (offscreen, kmsdrm, ...) knows better than the session.
    if (!IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        return "no X or Wayland session (DISPLAY and WAYLAND_DISPLAY are unset)";
#endif
    return std::nullopt;
}

bool SdlWindow::ConnectDisplay(std::string& error) {
    // SDL counts the starts of a subsystem. Returning here keeps an early call followed by Open
    // from counting twice, so the single SDL_QuitSubSystem of a window is enough to end it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // With the trap on, Android's back button arrives as a key event instead of leaving the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // text textures scale smoothly
    // The window's class (X11) and app id (Wayland) are the launcher entry's name, so a
    // desktop puts the running game under its launcher's icon.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings::kAppId, 1);
    // Both names must be in the environment before SDL_InitSubSystem, as the video drivers read
    // them when they start. The final 1 replaces a value that is already there.
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings::kAppId, 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    return true;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (!ConnectDisplay(error)) return nullptr;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(World::kScreenWidth), static_cast<int>(World::kScreenHeight),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        // The message is copied before the clean-up, whose own SDL calls could change it.
        error = std::string("SDL: cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SetIcon(window);
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    std::string note;
    SDL_Renderer* renderer = CreateRenderer(window, options.renderer, vsync, note);
    if (!renderer) {
        error = std::string("SDL: cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // From here on drawing uses the World's screen coordinates, and SDL scales and centres them in
    // whatever size the output has.
    SDL_RenderSetLogicalSize(renderer, static_cast<int>(World::kScreenWidth), static_cast<int>(World::kScreenHeight));
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, std::move(note)));
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws in, and the subsystem both depend on goes last.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    // The desktop variant keeps the display's resolution; the logical size then stretches the
    // picture to fit.
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::PumpEvents(World& world, World* overlay) {
    bool open = true;
    const Timestamp now = world.Now();
    std::vector<Key> padKeys;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Pad keys are gathered apart and queued after the loop, so they follow the keyboard's
        // keys of the same call.
        if (pads_.Handle(event, now, padKeys)) continue;
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // The loop goes on after a close, so the queue is still emptied and the remaining
            // events are handled.
            open = false;
            continue;
        }
        if (const std::optional<bool> focus = MapFocus(event)) {
            world.QueueFocus(*focus);
            continue;
        }
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
            texturesLost_ = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED: redrawNeeded_ = true; break;
                default: break;
            }
            continue;
        }
        if (event.type == SDL_KEYDOWN) {
            const std::optional<Key> key = MapKey(event.key.keysym.sym);
            // A held arrow moves on as a held key repeats; the other keys act once.
            if (key && (!event.key.repeat || IsArrowKey(*key))) world.QueueKey(*key);
            continue;
        }
        // The position goes to the world even when the press belongs to the overlay, and whether
        // or not MapPointer makes an event of it.
        if (const auto position = MapPointerPosition(event)) world.GetInput().SetPointerPosition(*position);
        if (const std::optional<PointerEvent> pointer = MapPointer(event, pointer_)) {
            // Who gets a press is settled once, when it goes down, and kept in a member because
            // its drags and release may come in later calls.
            if (pointer->phase == PointerPhase::Down)
                pressOnOverlay_ = overlay && overlay->GetPointerRouter().HitTest(pointer->position);
            (pressOnOverlay_ && overlay ? *overlay : world).QueuePointer(*pointer);
            // Cleared only after the release has been queued, so that the release still reaches
            // the overlay.
            if (pointer->phase == PointerPhase::Up) pressOnOverlay_ = false;
        }
    }
    // Runs once per call, even when no event came in.
    pads_.Repeat(now, padKeys);
    for (Key key : padKeys) world.QueueKey(key);
    return open;
}

void SdlWindow::DiscardEvents() {
    // SDL_FlushEvents clears only SDL's own queue, so the pump first fetches what the system still
    // holds. A request to close is dropped with the rest.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool SdlWindow::SavePng(const std::string& path, std::string& error) {
    // The whole output, letterbox bars included: exactly what the window shows.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Without a rectangle SDL_RenderReadPixels reads the viewport, which a logical size narrows to
    // the part between the bars. Zero by zero lifts that until the size is set again below.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    bool saved = false;
    if (!surface) {
        error = std::string("SDL: ") + SDL_GetError();
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = std::string("SDL: cannot read the window: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
    } else {
        saved = true;
    }
    // SDL_FreeSurface accepts null, so this also serves the path on which no surface could be
    // made.
    SDL_FreeSurface(surface);
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(World::kScreenWidth), static_cast<int>(World::kScreenHeight));
    return saved;
}

int SdlWindow::GetRefreshRate() const {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when the display does not tell, so the result is always at least 1.
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRefreshRate;
    return mode.refresh_rate;
}

void SdlWindow::WaitForRefresh(const Clock& clock, Timestamp frameStart) const {
    const std::int64_t period = kTicksPerSecond / std::max(GetRefreshRate(), 1);
    const std::int64_t left = period - (clock.Now().ticks - frameStart.ticks);
    // At 60 Hz a frame that took 5 ms has about 11.67 ms left and sleeps 11. With 2 ms or less
    // left, or a late frame's negative rest, there is no sleep, since SDL_Delay may well run over.
    if (left > kTicksPerSecond / 500) SDL_Delay(static_cast<Uint32>((left * 1000) / kTicksPerSecond));
}

void ShowErrorBox(const std::string& title, const std::string& text) {
    // The null parent lets the box appear without a window.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

// SDL_Quit ends every subsystem however often it was started, so nothing that uses SDL may outlive
// this call.
void ShutDownSdl() { SDL_Quit(); }

}  // namespace sg
