// SPDX-License-Identifier: MIT
// Translation of SDL events into the game's keys and pointer events.
#pragma once

#include <optional>

#include <SDL.h>

#include "platform/Input.h"
#include "platform/World.h"

namespace sg {

// Which button or finger owns the pointer: one pointer at a time, like a phone's
// first finger.
struct PointerState {
    bool mouseDown = false;
    std::optional<SDL_FingerID> finger;
};

[[nodiscard]] std::optional<Key> MapKey(SDL_Keycode code);

// Whether the window got the player's attention back (true) or lost it (false: the
// focus went elsewhere, the window was minimised, the app went to the background), or
// nothing for other events.
[[nodiscard]] std::optional<bool> MapFocus(const SDL_Event& event);

// Where the pointer now is, for events that move it: a point, or none when it has left
// the window (or the finger lifted); nothing for other events.
[[nodiscard]] std::optional<std::optional<Vector2>> MapPointerPosition(const SDL_Event& event);

// Mouse and touch events in logical points (the renderer has already scaled them
// back from the window), or nothing for events that are not the pointer's.
[[nodiscard]] std::optional<PointerEvent> MapPointer(const SDL_Event& event, PointerState& state);

}  // namespace sg
