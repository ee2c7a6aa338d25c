// SPDX-License-Identifier: MIT
// The controller table, hot-plugging, and the stick as arrows.
#include "platform/sdl/PadInput.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace sg {

namespace {

struct PadEntry {
    SDL_GameControllerButton button;
    Key key;
};

// By the button's place on a common controller (SDL names them so whatever the maker).
constexpr std::array<PadEntry, 10> kPadButtons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    {SDL_CONTROLLER_BUTTON_A, Key::Tap},               // the bottom face button taps
    {SDL_CONTROLLER_BUTTON_B, Key::Escape},            // the right one is Escape: it pauses a battle
    {SDL_CONTROLLER_BUTTON_Y, Key::Remove},            // the top one: the REMOVE tool
    {SDL_CONTROLLER_BUTTON_START, Key::Pause},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::ShopPrevious},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::ShopNext},
}};

}  // namespace

std::optional<Key> MapPadButton(SDL_GameControllerButton button) {
    for (const PadEntry& entry : kPadButtons)
        if (entry.button == button) return entry.key;
    return std::nullopt;
}

float AxisShare(Sint16 value) {
    // The axis runs from -32768 to 32767: both ends read as a full lean.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

PadInput::PadInput() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "SDL: no game controllers: %s\n", SDL_GetError());
        return;
    }
    subsystemUp_ = true;
    // The controllers already plugged in arrive as "added" events, as new ones do.
}

PadInput::~PadInput() {
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadInput::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        std::fprintf(stderr, "SDL: a game controller could not be opened: %s\n", SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);  // already open
}

void PadInput::Close(SDL_JoystickID id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    // Whatever it held is let go.
    if (const std::optional<Key> held = stick_.GetHeld()) repeat_.Release(*held);
    stick_ = {};
    stickX_ = stickY_ = 0.0f;
}

bool PadInput::Handle(const SDL_Event& event, Timestamp now, std::vector<Key>& keys) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN: {
            const std::optional<Key> key = MapPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (!key) return true;
            keys.push_back(*key);
            if (IsArrowKey(*key)) repeat_.Press(*key, now);
            return true;
        }
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<Key> key = MapPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (key) repeat_.Release(*key);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = AxisShare(event.caxis.value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = AxisShare(event.caxis.value);
            else return true;
            const std::optional<Key> before = stick_.GetHeld();
            const std::optional<Key> pressed = stick_.Move(stickX_, stickY_);
            if (before && stick_.GetHeld() != before) repeat_.Release(*before);
            if (pressed) {
                keys.push_back(*pressed);
                repeat_.Press(*pressed, now);
            }
            return true;
        }
        default: return false;
    }
}

void PadInput::Repeat(Timestamp now, std::vector<Key>& keys) {
    if (const std::optional<Key> due = repeat_.TakeDue(now)) keys.push_back(*due);
}

}  // namespace sg
