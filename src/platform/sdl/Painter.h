// Flat 2D drawing in logical points: filled shapes become triangles for SDL_RenderGeometry.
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

// Draws a list of triangles (three vertices each) in order. Opaque runs go without
// blending: the software renderer fills those directly, but blends each triangle
// through a scratch surface.
void DrawTriangles(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices);

class Painter {
public:
    void FillRect(const Box2& box, Color color);
    void FillRoundedRect(const Box2& box, float radius, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    void FillEllipse(Vector2 centre, Vector2 radii, Color color, float fromRadians, float toRadians);
    // A convex polygon, or one that every corner sees from its first point.
    void FillFan(const std::vector<Vector2>& points, Color color);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);
    void DrawArc(Vector2 centre, float radius, float thickness, float fromRadians, float toRadians, Color color);

    // Everything drawn from here on is faded by this factor (canvas groups).
    void SetAlpha(float alpha) noexcept { alpha_ = alpha; }

    // Draws what was queued and empties the queue.
    void Flush(SDL_Renderer* renderer);
    [[nodiscard]] bool IsEmpty() const noexcept { return vertices_.empty(); }

private:
    void Push(Vector2 p, SDL_Color color);

    std::vector<SDL_Vertex> vertices_;
    float alpha_ = 1.0f;
};

}  // namespace sg
