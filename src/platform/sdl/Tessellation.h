// SPDX-License-Identifier: MIT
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

// Round shapes come in three levels of detail: most parts of a figure are small on
// screen, and every triangle costs in the software renderer.
enum class MeshDetail { Tiny, Coarse, Fine };
inline constexpr float kCoarseDetailPoints = 18.0f;  // on-screen size from which round shapes use the coarse mesh
inline constexpr float kFineDetailPoints = 56.0f;    // ... and the fine one

// The mesh of a shape kind, built once. Round shapes run their axis along y.
[[nodiscard]] const Mesh& GetUnitMesh(ShapeKind kind, MeshDetail detail);

}  // namespace sg
