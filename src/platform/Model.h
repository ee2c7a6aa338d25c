// What a 3D object looks like: a few coloured shapes in the object's own frame.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

enum class ShapeKind { Box, Cylinder, Sphere, Cone };

// Which part of a figure a shape is, so poses can move it.
enum class ShapePart { Body, Head, ArmLeft, ArmRight, LegLeft, LegRight, Weapon, Effect };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 offset{0.0f};  // centre, in the object's frame
    Vector3 size{1.0f};    // full extents (diameter for round shapes)
    Color color;
    ShapePart part = ShapePart::Body;
};

class Model final : public EngineComponent<Model> {
public:
    std::vector<Shape> shapes;
};

}  // namespace sg
