// The game's one scene, built in code: field, templates, screens, camera, sounds.
#pragma once

namespace sg {

class CanvasUI;
class World;

// Builds the scene into an empty world and returns its controller. Nothing has
// started yet: the caller runs the start-up pass (the first frame does it).
CanvasUI& BuildDefaultScene(World& world);

}  // namespace sg
