// SPDX-License-Identifier: MIT
// Shapes to screen triangles. Corners are shared per shape, so each is moved and
// projected once; faces turned away from the camera are dropped before anything else.
#include "platform/sdl/FieldGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/sdl/Hashing.h"
#include "platform/sdl/Painter.h"
#include "platform/sdl/Tessellation.h"

namespace sg {
namespace {

// Turns placed shapes into flat coloured screen triangles and paints them from far to near. Append
// chooses a mesh for each shape, moves and projects its corners, then culls and lights each face;
// a face that needs no cutting goes straight to the output, the others pass through Emit, which
// clips them in world space first. SortAndDraw orders everything gathered, so it must run after
// the last Append. The two corner buffers are members refilled for each shape, so one
// FieldGeometry cannot run two Appends at once.
static_assert(View::kHalfWidth * 2.0f == World::kScreenWidth && View::kHalfHeight * 2.0f == World::kScreenHeight);

// Must have length 1, because its dot product with a unit normal is used directly as the share of
// sunlight.
const Vector3 kToLight = glm::normalize(Vector3{-0.35f, 1.0f, -0.55f});
constexpr float kAmbient = 0.45f;    // light on faces turned away from the sun
constexpr float kNearDepth = 0.05f;  // world units in front of the camera where triangles are cut
constexpr float kGroundY = 0.0f;

Uint8 Lit(float channel, float light) {
    return static_cast<Uint8>(std::lround(std::clamp(channel * light, 0.0f, 1.0f) * 255.0f));
}

// Keeps the part of a convex polygon on the side of a plane where `Inside` holds.
template <typename Inside, typename Cross>
int ClipPolygon(std::array<Vector3, 8>& polygon, int count, Inside inside, Cross cross) {
    // Keeps each inside corner and adds a crossing point wherever an edge changes sides. A convex
    // polygon gains at most one corner per plane, so a triangle has at most 4 after one cut and 5
    // after two, within the 8 places.
    std::array<Vector3, 8> kept{};
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3& p = polygon[i];
        const Vector3& q = polygon[(i + 1) % count];
        if (inside(p)) kept[n++] = p;
        if (inside(p) != inside(q) && n < 8) kept[n++] = cross(p, q);
    }
    polygon = kept;
    return n;
}

}  // namespace

View View::Of(const Camera& camera) {
    const Transform& t = camera.GetTransform();
    View view;
    view.eye = t.GetPosition();
    view.right = t.Right();
    view.up = t.Up();
    view.forward = t.Forward();
    view.focal = camera.FocalLengthPoints();
    return view;
}

// Chains the hashes of raw float bytes, so the slightest camera movement gives a new key. right is
// left out because forward and up already fix it for a rotated camera.
std::uint64_t View::Key() const {
    std::uint64_t key = Hash(&eye, sizeof eye);
    key = Hash(&forward, sizeof forward, key);
    key = Hash(&up, sizeof up, key);
    return Hash(&focal, sizeof focal, key);
}

void FieldGeometry::Append(const std::vector<Shape>& shapes, const ModelPlacement& placement, const View& view,
                           std::vector<FieldTriangle>& out) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        glm::mat4 m = placement.matrix;
        // When given, shapeMatrices runs parallel to shapes and needs an entry for each.
        if (placement.shapeMatrices) m = m * (*placement.shapeMatrices)[i];
        const Vector3 centre = Vector3(m * glm::vec4(shape.offset, 1.0f));
        const float depth = glm::dot(centre - view.eye, view.forward);
        const float extent = std::max({shape.size.x, shape.size.y, shape.size.z});
        // Approximate size in points: extent 2 at depth 20 with focal 500 gives 50. A centre at or
        // behind the near plane gets full detail, which also avoids dividing by zero or a negative
        // depth. Scaling inside the matrices is not counted.
        const float onScreen = depth <= kNearDepth ? kFineDetailPoints : extent * view.focal / depth;
        const MeshDetail detail = onScreen >= kFineDetailPoints     ? MeshDetail::Fine
                                  : onScreen >= kCoarseDetailPoints ? MeshDetail::Coarse
                                                                    : MeshDetail::Tiny;
        const Mesh& mesh = GetUnitMesh(shape.kind, detail);
        // The last factor acts first: a corner is scaled, pitched about the shape's own centre,
        // moved by the offset, then placed by the matrices.
        m = m * glm::translate(glm::mat4(1.0f), shape.offset);
        if (shape.pitchDegrees != 0.0f) m = glm::rotate(m, glm::radians(shape.pitchDegrees), Vector3(1.0f, 0.0f, 0.0f));
        m = m * glm::scale(glm::mat4(1.0f), shape.size);
        worldCorners_.clear();
        for (const Vector3& v : mesh.vertices) worldCorners_.push_back(Vector3(m * glm::vec4(v, 1.0f)));
        screenCorners_.clear();
        bool anyBelow = false;
        for (const Vector3& w : worldCorners_) {
            screenCorners_.push_back(view.Project(w));
            // The small tolerance keeps shapes resting exactly on the ground out of the slower
            // cutting path.
            anyBelow = anyBelow || w.y < kGroundY - 1e-4f;
        }
        const bool cut = placement.cutAtGround && anyBelow;

        for (const auto& tri : mesh.triangles) {
            const Vector3& a = worldCorners_[tri[0]];
            const Vector3& b = worldCorners_[tri[1]];
            const Vector3& c = worldCorners_[tri[2]];
            // The corner order decides which way this points, so meshes must be wound to make it
            // point outward; a mirroring matrix would reverse the culling.
            Vector3 normal = glm::cross(b - a, c - a);
            const float area = glm::length(normal);
            // A triangle squeezed to a line or point has no direction, and normalizing it would
            // divide by about zero.
            if (area <= 1e-9f) continue;
            normal /= area;
            if (glm::dot(normal, a - view.eye) >= 0.0f) continue;  // faces away from the camera

            // A face with dot product 0.5 gets 0.45 + 0.55 * 0.5 = 0.725; one turned from the sun
            // keeps 0.45.
            const float light = shape.glows ? 1.0f : kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(normal, kToLight));
            const SDL_Color color{Lit(shape.color.r, light), Lit(shape.color.g, light), Lit(shape.color.b, light),
                                  Lit(shape.color.a, 1.0f)};
            const Vector3& sa = screenCorners_[tri[0]];
            const Vector3& sb = screenCorners_[tri[1]];
            const Vector3& sc = screenCorners_[tri[2]];
            if (!cut && sa.z >= kNearDepth && sb.z >= kNearDepth && sc.z >= kNearDepth) {
                out.push_back({std::max({sa.z, sb.z, sc.z}), color, {{sa.x, sa.y}, {sb.x, sb.y}, {sc.x, sc.y}}});
                continue;
            }
            const std::array<Vector3, 3> corners{a, b, c};
            Emit(corners.data(), 3, color, cut, view, out);
        }
    }
}

// A world-space polygon that may cross the ground or the near plane: cut, projected, fanned.
void FieldGeometry::Emit(const Vector3* world, int count, SDL_Color color, bool cutAtGround, const View& view,
                         std::vector<FieldTriangle>& out) {
    std::array<Vector3, 8> polygon{};
    for (int i = 0; i < count; ++i) polygon[i] = world[i];
    // An edge from height 1 to -3 is cut at (0 - 1) / (-3 - 1) = 0.25 of its length, where the
    // height is 0.
    if (cutAtGround)
        count = ClipPolygon(
            polygon, count, [](const Vector3& p) { return p.y >= kGroundY - 1e-4f; },
            [](const Vector3& p, const Vector3& q) { return p + (q - p) * ((kGroundY - p.y) / (q.y - p.y)); });
    auto depthOf = [&view](const Vector3& p) { return glm::dot(p - view.eye, view.forward); };
    // Has to happen before projecting, since perspective breaks down for points at or behind the
    // eye.
    count = ClipPolygon(
        polygon, count, [&](const Vector3& p) { return depthOf(p) >= kNearDepth; },
        [&](const Vector3& p, const Vector3& q) {
            const float dp = depthOf(p), dq = depthOf(q);
            return p + (q - p) * ((kNearDepth - dp) / (dq - dp));
        });
    if (count < 3) return;
    std::array<Vector3, 8> screen{};
    // Every piece of the fan carries the depth of the polygon's farthest corner, so the pieces
    // sort alike.
    float far = 0.0f;
    for (int i = 0; i < count; ++i) {
        screen[i] = view.Project(polygon[i]);
        far = std::max(far, screen[i].z);
    }
    // A fan from corner 0 works because the polygon is convex: 5 corners give 0-1-2, 0-2-3 and
    // 0-3-4.
    for (int i = 1; i + 1 < count; ++i)
        out.push_back({far, color, {{screen[0].x, screen[0].y}, {screen[i].x, screen[i].y}, {screen[i + 1].x, screen[i + 1].y}}});
}

void SortAndDraw(SDL_Renderer* renderer, std::vector<FieldTriangle>& triangles, Vector2 offset,
                 std::vector<SDL_Vertex>& vertices, std::vector<SDL_Vertex>& scratch) {
    // Nearer triangles must come later to cover farther ones. The caller's list is reordered in
    // place, and equal depths come in no fixed order.
    std::sort(triangles.begin(), triangles.end(),
              [](const FieldTriangle& a, const FieldTriangle& b) { return a.farDepth > b.farDepth; });
    vertices.clear();
    vertices.reserve(triangles.size() * 3);
    for (const FieldTriangle& t : triangles)
        for (const SDL_FPoint& p : t.corners) vertices.push_back({{p.x - offset.x, p.y - offset.y}, t.color, {0.0f, 0.0f}});
    DrawTriangles(renderer, vertices.data(), vertices.size(), scratch);
}

}  // namespace sg
