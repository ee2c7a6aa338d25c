// SPDX-License-Identifier: MIT
// A game controller as the game hears it: each button SDL names mapped to its key or
// to none, the stick's axes as arrows, held directions repeating, and controllers
// coming and going, all through SDL's own event structures (no controller needs to be
// plugged in).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/sdl/PadInput.h"

namespace sg {
namespace {

SDL_Event Button(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = 7;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = 7;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

Timestamp At(double seconds) { return Timestamp{TicksFromSeconds(seconds)}; }

TEST(PadInput, EveryButtonMapsToItsKeyOrToNone) {
    const struct {
        SDL_GameControllerButton button;
        std::optional<Key> key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
        {SDL_CONTROLLER_BUTTON_A, Key::Tap},
        {SDL_CONTROLLER_BUTTON_B, Key::Escape},  // as Esc: it pauses a running battle
        {SDL_CONTROLLER_BUTTON_Y, Key::Remove},
        {SDL_CONTROLLER_BUTTON_START, Key::Pause},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::ShopPrevious},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::ShopNext},
        // The game has no use for these.
        {SDL_CONTROLLER_BUTTON_X, std::nullopt},
        {SDL_CONTROLLER_BUTTON_BACK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_GUIDE, std::nullopt},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, std::nullopt},
        {SDL_CONTROLLER_BUTTON_MISC1, std::nullopt},
        {SDL_CONTROLLER_BUTTON_INVALID, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(MapPadButton(c.button), c.key) << SDL_GameControllerGetStringForButton(c.button);
}

TEST(PadInput, AnAxisReadsAsAShareOfItsTravel) {
    EXPECT_EQ(AxisShare(-32768), -1.0f);
    EXPECT_EQ(AxisShare(32767), 1.0f);
    EXPECT_EQ(AxisShare(0), 0.0f);
    EXPECT_NEAR(AxisShare(16384), 0.5f, 1e-4f);
}

TEST(PadInput, ButtonsPressTheirKeysAndAHeldDirectionRepeats) {
    PadInput pads;
    std::vector<Key> keys;
    EXPECT_TRUE(pads.Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), At(0.0), keys));
    EXPECT_TRUE(pads.Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), At(0.0), keys));  // heard, unused
    EXPECT_TRUE(pads.Handle(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A), At(0.1), keys));
    EXPECT_EQ(keys, (std::vector<Key>{Key::Tap}));
    pads.Repeat(At(5.0), keys);  // A does not repeat
    EXPECT_EQ(keys.size(), 1u);

    keys.clear();
    pads.Handle(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT), At(10.0), keys);
    pads.Repeat(At(10.39), keys);
    pads.Repeat(At(10.4), keys);
    pads.Repeat(At(10.52), keys);
    pads.Handle(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), At(10.6), keys);
    pads.Repeat(At(20.0), keys);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Left, Key::Left, Key::Left}));
}

TEST(PadInput, TheLeftStickPressesArrowsAndTheRightStickNothing) {
    PadInput pads;
    std::vector<Key> keys;
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 12000), At(0.0), keys);  // inside the press
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000), At(0.0), keys);
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 25000), At(0.1), keys);  // held
    pads.Repeat(At(0.45), keys);
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0), At(0.5), keys);  // let go: no more repeats
    pads.Repeat(At(2.0), keys);
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), At(3.0), keys);
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767), At(3.0), keys);
    pads.Handle(Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), At(3.0), keys);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Right, Key::Right, Key::Up}));
}

TEST(PadInput, ControllersComeAndGoAndOtherEventsAreLeftAlone) {
    PadInput pads;
    std::vector<Key> keys;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 99;  // no such device: it cannot be opened, and nothing breaks
    EXPECT_TRUE(pads.Handle(added, At(0.0), keys));
    EXPECT_EQ(pads.CountOpen(), 0u);
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 42;  // never opened
    EXPECT_TRUE(pads.Handle(removed, At(0.0), keys));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.Handle(key, At(0.0), keys));
    EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace sg
