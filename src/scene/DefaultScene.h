// SPDX-License-Identifier: MIT
// The game's one scene, built in code: field, templates, screens, camera, sounds.
#pragma once

#include "platform/FigurePoser.h"

namespace sg {

class CanvasUI;
class World;

// Builds the scene into an empty world and returns its controller. Nothing has
// started yet: the caller runs the start-up pass (the first frame does it).
CanvasUI& BuildDefaultScene(World& world);

// What a renderer needs to know of the scene's figures: the scene's poser, and the
// cells along the lanes as the places that figures' pictures are made for.
[[nodiscard]] FigureStyle GetSceneFigureStyle();

}  // namespace sg
