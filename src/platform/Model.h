// SPDX-License-Identifier: MIT
// What a 3D object looks like: a few coloured shapes in the object's own frame. How the
// shapes of a figure move as its animator plays is the game's to say (FigurePoser.h).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

enum class ShapeKind { Box, Cylinder, Sphere, Cone };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 offset{0.0f};  // centre, in the object's frame
    Vector3 size{1.0f};    // full extents (diameter for round shapes)
    Color color;
    std::uint8_t part = 0;      // which part of its figure the shape is, for the game's poser
    float pitchDegrees = 0.0f;  // tipped about its own x axis: a slanted blade
    bool glows = false;         // drawn in its own colour, unlit: a flame, a flash
};

class Model final : public EngineComponent<Model> {
public:
    std::vector<Shape> shapes;
};

}  // namespace sg
