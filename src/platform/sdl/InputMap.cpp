// SPDX-License-Identifier: MIT
// The input tables: keys by SDL key code, pointer phases by event type.
#include "platform/sdl/InputMap.h"

#include <array>

namespace sg {
namespace {

// Turns single SDL events into the game's own terms through lookups that answer nothing when an
// event is not theirs. Key codes go through a fixed table; focus, pointer position and pointer
// phases are each picked by event type. The pointer phases alone depend on earlier events: the
// caller's PointerState records whether the mouse or one finger holds the pointer, so it has to be
// the same object from press to release.
struct KeyEntry {
    SDL_Keycode code;
    Key key;
};

// The size must match the rows: a missing row would leave a zeroed entry that answers for
// SDLK_UNKNOWN, which is 0.
constexpr std::array<KeyEntry, 22> kKeys{{
    {SDLK_ESCAPE, Key::Escape},   // the desktop's back key, which pauses a running battle
    {SDLK_AC_BACK, Key::Back},    // Android's back key
    {SDLK_1, Key::Digit1},        // the digits 1..8
    {SDLK_2, Key::Digit2},
    {SDLK_3, Key::Digit3},
    {SDLK_4, Key::Digit4},
    {SDLK_5, Key::Digit5},
    {SDLK_6, Key::Digit6},
    {SDLK_7, Key::Digit7},
    {SDLK_8, Key::Digit8},
    {SDLK_p, Key::Pause},
    {SDLK_m, Key::Mute},
    {SDLK_f, Key::DoubleSpeed},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_UP, Key::Up},           // the arrows: the cursor and the focus
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_SPACE, Key::Tap},
    {SDLK_r, Key::Remove},
    {SDLK_F11, Key::FullScreen},  // on and off; the settings remember it
}};

// A finger at x 0.5 lands at half of kScreenWidth, in the same units as MousePoint, which needs no
// scaling.
Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    // Finger positions arrive normalised to the logical screen.
    return {finger.x * World::kScreenWidth, finger.y * World::kScreenHeight};
}

Vector2 MousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

std::optional<Key> MapKey(SDL_Keycode code) {
    for (const KeyEntry& entry : kKeys)
        if (entry.code == code) return entry.key;
    return std::nullopt;
}

// Related events give the same answer, so a caller may get false twice in a row, as when both
// background events arrive.
std::optional<bool> MapFocus(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: return false;
        case SDL_APP_DIDENTERFOREGROUND: return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: return false;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: return true;
                default: return std::nullopt;
            }
        default: return std::nullopt;
    }
}

// Two levels of optional: std::nullopt leaves the outer one empty (no news), while Position()
// fills it with an empty point (the pointer is gone). It ignores who holds the pointer, so a
// second finger also moves the position.
std::optional<std::optional<Vector2>> MapPointerPosition(const SDL_Event& event) {
    using Position = std::optional<Vector2>;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Position(MousePoint(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: return Position(FingerPoint(event.tfinger));
        case SDL_FINGERUP: return Position();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) return Position();
            return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<PointerEvent> MapPointer(const SDL_Event& event, PointerState& state) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touches also arrive as mouse events; the finger events carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // A press while the pointer is held is dropped and leaves the state alone, so its
            // later drag and release are dropped too.
            if (state.mouseDown || state.finger) return std::nullopt;
            state.mouseDown = true;
            return PointerEvent{PointerPhase::Down, MousePoint(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !state.mouseDown) return std::nullopt;
            return PointerEvent{PointerPhase::Drag, MousePoint(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            if (!state.mouseDown) return std::nullopt;
            state.mouseDown = false;
            return PointerEvent{PointerPhase::Up, MousePoint(event.button.x, event.button.y)};
        case SDL_FINGERDOWN:
            if (state.mouseDown || state.finger) return std::nullopt;
            state.finger = event.tfinger.fingerId;
            return PointerEvent{PointerPhase::Down, FingerPoint(event.tfinger)};
        case SDL_FINGERMOTION:
            // An empty optional differs from every id, so this also rejects motion when no finger
            // holds the pointer. With finger 7 holding, finger 9 gets nothing.
            if (state.finger != event.tfinger.fingerId) return std::nullopt;
            return PointerEvent{PointerPhase::Drag, FingerPoint(event.tfinger)};
        case SDL_FINGERUP:
            if (state.finger != event.tfinger.fingerId) return std::nullopt;
            // Letting go here allows the next press, by mouse or finger, to take the pointer.
            state.finger.reset();
            return PointerEvent{PointerPhase::Up, FingerPoint(event.tfinger)};
        default: return std::nullopt;
    }
}

}  // namespace sg
