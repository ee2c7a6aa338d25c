// SPDX-License-Identifier: MIT
// Game controllers through SDL's game controller API: each opened as it is plugged in
// and closed as it goes, its buttons and left stick turned into the game's keys.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/PadDirections.h"

namespace sg {

// The table: what a controller's button stands for, or none (the buttons the game
// does not use).
[[nodiscard]] std::optional<Key> MapPadButton(SDL_GameControllerButton button);
// An axis reading as a share of its travel, from -1 to 1.
[[nodiscard]] float AxisShare(Sint16 value);

class PadInput {
public:
    // Without SDL's game controller subsystem no controller is ever heard, and the
    // game plays on with the keyboard and the pointer.
    PadInput();
    PadInput(const PadInput&) = delete;
    PadInput& operator=(const PadInput&) = delete;
    ~PadInput();

    // A controller's event: plugged in, pulled out, a button, an axis; the keys it
    // presses go to `keys`. False for the events that are not a controller's.
    bool Handle(const SDL_Event& event, Timestamp now, std::vector<Key>& keys);
    // The repeats of a held direction that have come due.
    void Repeat(Timestamp now, std::vector<Key>& keys);

    [[nodiscard]] std::size_t CountOpen() const noexcept { return open_.size(); }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);

    bool subsystemUp_ = false;
    std::unordered_map<SDL_JoystickID, SDL_GameController*> open_;
    float stickX_ = 0.0f;
    float stickY_ = 0.0f;
    StickDirections stick_;
    HeldRepeat repeat_;
};

}  // namespace sg
