// SPDX-License-Identifier: MIT
// Flat 2D drawing in logical points: shapes become triangles for SDL_RenderGeometry,
// large axis-aligned rectangles become rectangle fills.
#pragma once

#include <vector>

#include <SDL.h>

#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

struct Box2 {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;  // top-left corner and size, in points
    [[nodiscard]] Vector2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    [[nodiscard]] Box2 Inset(float by) const { return {x + by, y + by, w - 2.0f * by, h - 2.0f * by}; }
};

[[nodiscard]] SDL_Color ToSdlColor(Color color, float alpha = 1.0f);

// Draws a list of uniformly coloured triangles (three vertices each) in order.
// SDL's software renderer tests every pixel of a triangle's bounding box, so large
// triangles are cut into bands first; and opaque runs go without blending, which
// it fills directly.
// `scratch` holds the cut pieces.
void DrawTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, std::size_t count,
                   std::vector<SDL_Vertex>& scratch);

class Painter {
public:
    void FillRect(const Box2& box, Color color);
    void FillRoundedRect(const Box2& box, float radius, Color color);
    // A ring along the edge of a rounded rectangle, inside it.
    void DrawRoundedOutline(const Box2& box, float radius, float thickness, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    void FillEllipse(Vector2 centre, Vector2 radii, Color color, float fromRadians, float toRadians);
    // A convex polygon, or one that every corner sees from its first point.
    void FillFan(const std::vector<Vector2>& points, Color color);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);
    void DrawArc(Vector2 centre, float radius, float thickness, float fromRadians, float toRadians, Color color);

    // Everything drawn from here on is faded by this factor (canvas groups).
    void SetAlpha(float alpha) noexcept { alpha_ = alpha; }
    // The scale of what is drawn into: rectangle fills are snapped to its pixels, so
    // pieces of one shape neither gap nor overlap when the window is scaled.
    void SetPixelsPerPoint(float pixelsPerPoint) noexcept { pixelsPerPoint_ = pixelsPerPoint; }

    // Draws what was queued, in order, and empties the queue.
    void Flush(SDL_Renderer* renderer);

private:
    // Queued in drawing order: runs of triangles and single rectangle fills.
    struct Command {
        bool isRect = false;
        std::size_t firstVertex = 0, vertexCount = 0;
        SDL_FRect rect{};
        SDL_Color color{};
    };

    void Push(Vector2 p, SDL_Color color);
    // The box with its edges on the pixel grid.
    [[nodiscard]] Box2 Snapped(const Box2& box) const;
    void NoteTriangles(std::size_t firstVertex);

    std::vector<SDL_Vertex> vertices_;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> run_;  // scratch for one run of triangles
    float alpha_ = 1.0f;
    float pixelsPerPoint_ = 1.0f;
};

}  // namespace sg
