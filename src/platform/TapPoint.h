// SPDX-License-Identifier: MIT
// Where a tap reaches a field object: the screen point of its collider's centre.
#pragma once

#include <optional>

#include "platform/Math.h"

namespace sg {

class SceneObject;
class World;

// None when there is no main camera or the object lies behind it.
std::optional<Vector2> TapPointOf(const World& world, const SceneObject& object);

}  // namespace sg
