// SPDX-License-Identifier: MIT
// The window's own overlay world.
#include "app/ScreenOverlay.h"

#include "scene/ScenePalette.h"
#include "scene/SceneUi.h"

namespace sg {

namespace {
constexpr int kOverlayOrder = 1000;  // over every canvas of the game
constexpr Color kBand{0.0f, 0.0f, 0.0f, 0.7f};
}  // namespace

// The world is built on the clock, audio and application members, so the class must keep them
// declared before world_: members are constructed in that order and destroyed in reverse.
ScreenOverlay::ScreenOverlay()
    : world_(WorldServices{.clock = clock_, .audio = audio_, .application = application_, .dataFolder = {}}) {
    SceneObject& root = world_.CreateObject("windowOverlay");
    root.Add<Canvas>().order = kOverlayOrder;
    root_ = root;
}

// Clears the scene while all members are still alive, before their own destruction begins.
ScreenOverlay::~ScreenOverlay() { world_.ClearScene(); }

Button& ScreenOverlay::AddButton(SceneObject& parent, std::string name, Vector2 centre, Vector2 size,
                                 std::string caption, std::function<void()> onClick) {
    // `name` is passed on twice, to the button and to its sprite, and so is not moved. Arguments
    // are evaluated in no fixed order, and a move could leave the sprite without its name.
    Button& button = MakeButton(parent, name, centre, size,
                                MakeSprite(name, SpriteShape::RoundedRectangle, palette::kPrimary), std::move(caption),
                                26.0f, palette::kDarkText);
    button.onClick.Subscribe(std::move(onClick));
    return button;
}

Text& ScreenOverlay::AddLabel(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string text,
                              float points) {
    return MakeText(parent, std::move(name), centre, size, std::move(text), points, palette::kCream);
}

Image& ScreenOverlay::AddBand(SceneObject& parent, std::string name, Vector2 centre, Vector2 size) {
    return MakeImage(parent, name, centre, size, MakeSprite(name, SpriteShape::Rectangle, kBand));
}

}  // namespace sg
