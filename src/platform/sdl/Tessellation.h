// Unit meshes of the four shape kinds: centred on the origin, extents 1 on every axis.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Model.h"

namespace sg {

// Shared corners, so each is transformed and projected once per shape.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<std::array<std::uint16_t, 3>> triangles;  // cross(b - a, c - a) points out of the shape
};

// The mesh of a shape kind, built once. Round shapes run their axis along y.
[[nodiscard]] const Mesh& GetUnitMesh(ShapeKind kind);

}  // namespace sg
