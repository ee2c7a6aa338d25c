// SPDX-License-Identifier: MIT
// Builds the unit meshes: few segments, since a flat-lit painter's renderer gains
// little from smooth curves.
#include "platform/sdl/Tessellation.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sg {
namespace {

// Builds boxes, cylinders, spheres and cones that fit a cube of side 1 around the origin, as
// shared vertices and triangles of indices into them. The builders pass corners to AddQuad or
// AddOriented, which drop empty triangles and settle the winding, while IndexOf merges corners
// that coincide. GetUnitMesh makes the whole set on its first call and then hands out references
// by detail and shape.
struct Resolution {
    int segments;  // around the axis of cylinders, cones and spheres
    int rings;     // of a sphere, from pole to pole
};
constexpr Resolution kTiny{5, 3};
constexpr Resolution kCoarse{7, 4};
constexpr Resolution kFine{12, 6};
constexpr float kRadius = 0.5f;

// The shapes are convex around the origin, so the winding can be fixed afterwards
// by the side of the triangle the origin lies on.
std::uint16_t IndexOf(Mesh& mesh, Vector3 p) {
    // Corners closer than 0.00001 count as one, which absorbs the rounding between angle 0 and a
    // full turn. The search is linear, but even the finest sphere has only 62 vertices.
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (glm::dot(mesh.vertices[i] - p, mesh.vertices[i] - p) < 1e-10f) return static_cast<std::uint16_t>(i);
    mesh.vertices.push_back(p);
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void AddOriented(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    // Two equal corners give a zero normal. Leaving before IndexOf keeps such a triangle from
    // adding vertices.
    if (glm::dot(normal, normal) < 1e-12f) return;
    // A normal pointing towards the origin means the corners run the wrong way round, and swapping
    // two turns it outwards.
    if (glm::dot(normal, (a + b + c) / 3.0f) < 0.0f) std::swap(b, c);
    mesh.triangles.push_back({IndexOf(mesh, a), IndexOf(mesh, b), IndexOf(mesh, c)});
}

void AddQuad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // The corners must follow the quad's edge, in either direction, because it is split along a to
    // c.
    AddOriented(mesh, a, b, c);
    AddOriented(mesh, a, c, d);
}

Vector3 Around(float angle, float y, float radius) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float SegmentAngle(int i, const Resolution& r) {
    // With 12 segments each step is 30 degrees, and i equal to segments comes back to the start.
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(r.segments);
}

Mesh BuildBox() {
    Mesh mesh;
    const float h = 0.5f;
    const std::array<Vector3, 8> p{{{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                                    {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}}};
    AddQuad(mesh, p[0], p[1], p[2], p[3]);  // back
    AddQuad(mesh, p[4], p[5], p[6], p[7]);  // front
    AddQuad(mesh, p[0], p[4], p[7], p[3]);  // left
    AddQuad(mesh, p[1], p[5], p[6], p[2]);  // right
    AddQuad(mesh, p[3], p[2], p[6], p[7]);  // top
    AddQuad(mesh, p[0], p[1], p[5], p[4]);  // bottom
    return mesh;
}

Mesh BuildCylinder(const Resolution& r) {
    Mesh mesh;
    const Vector3 top{0.0f, 0.5f, 0.0f}, bottom{0.0f, -0.5f, 0.0f};
    for (int i = 0; i < r.segments; ++i) {
        const float a0 = SegmentAngle(i, r), a1 = SegmentAngle(i + 1, r);
        const Vector3 t0 = Around(a0, 0.5f, kRadius), t1 = Around(a1, 0.5f, kRadius);
        const Vector3 b0 = Around(a0, -0.5f, kRadius), b1 = Around(a1, -0.5f, kRadius);
        // Each segment adds two side triangles and one for each cap, so five segments give 20
        // triangles.
        AddQuad(mesh, b0, b1, t1, t0);
        AddOriented(mesh, top, t0, t1);
        AddOriented(mesh, bottom, b0, b1);
    }
    return mesh;
}

Mesh BuildCone(const Resolution& r) {
    Mesh mesh;
    const Vector3 apex{0.0f, 0.5f, 0.0f}, bottom{0.0f, -0.5f, 0.0f};
    for (int i = 0; i < r.segments; ++i) {
        const Vector3 b0 = Around(SegmentAngle(i, r), -0.5f, kRadius);
        const Vector3 b1 = Around(SegmentAngle(i + 1, r), -0.5f, kRadius);
        AddOriented(mesh, apex, b0, b1);
        AddOriented(mesh, bottom, b0, b1);
    }
    return mesh;
}

Mesh BuildSphere(const Resolution& r) {
    Mesh mesh;
    auto point = [&r](int ring, int segment) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(r.rings);
        return Around(SegmentAngle(segment, r), kRadius * std::cos(polar), kRadius * std::sin(polar));
    };
    for (int ring = 0; ring < r.rings; ++ring)
        for (int segment = 0; segment < r.segments; ++segment)
            AddQuad(mesh, point(ring, segment), point(ring, segment + 1), point(ring + 1, segment + 1),
                    point(ring + 1, segment));  // the pole quads lose a corner and become triangles
    return mesh;
}

}  // namespace

const Mesh& GetUnitMesh(ShapeKind kind, MeshDetail detail) {
    // The enum values index this table directly, so its rows must keep the order of MeshDetail and
    // its columns that of ShapeKind. Being static, the meshes stay put and the returned references
    // remain valid.
    static const std::array<std::array<Mesh, 4>, 3> meshes{{
        {BuildBox(), BuildCylinder(kTiny), BuildSphere(kTiny), BuildCone(kTiny)},
        {BuildBox(), BuildCylinder(kCoarse), BuildSphere(kCoarse), BuildCone(kCoarse)},
        {BuildBox(), BuildCylinder(kFine), BuildSphere(kFine), BuildCone(kFine)},
    }};
    return meshes[static_cast<std::size_t>(detail)][static_cast<std::size_t>(kind)];
}

}  // namespace sg
