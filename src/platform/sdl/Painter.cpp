// The 2D painter: every shape is queued as triangles and drawn in one geometry call.
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPointsPerArcSegment = 4.0f;  // coarse enough to stay cheap, fine enough to look round

int ArcSegments(float radius, float radians) {
    return std::clamp(static_cast<int>(std::abs(radians) * radius / kPointsPerArcSegment), 4, 48);
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color ToSdlColor(Color color, float alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

void Painter::Push(Vector2 p, SDL_Color color) { vertices_.push_back({{p.x, p.y}, color, {0.0f, 0.0f}}); }

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const SDL_Color sdl = ToSdlColor(color, alpha_);
    if (sdl.a == 0) return;
    Push(a, sdl);
    Push(b, sdl);
    Push(c, sdl);
}

void Painter::FillFan(const std::vector<Vector2>& points, Color color) {
    const SDL_Color sdl = ToSdlColor(color, alpha_);
    if (sdl.a == 0 || points.size() < 3) return;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Push(points[0], sdl);
        Push(points[i], sdl);
        Push(points[i + 1], sdl);
    }
}

void Painter::FillRect(const Box2& box, Color color) {
    if (box.w <= 0.0f || box.h <= 0.0f) return;
    FillFan({{box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}}, color);
}

void Painter::FillEllipse(Vector2 centre, Vector2 radii, Color color, float fromRadians, float toRadians) {
    const int segments = ArcSegments(std::max(radii.x, radii.y), toRadians - fromRadians);
    std::vector<Vector2> points{centre};
    for (int i = 0; i <= segments; ++i) {
        const float a = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / segments;
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    FillFan(points, color);
}

void Painter::FillCircle(Vector2 centre, float radius, Color color) {
    FillEllipse(centre, {radius, radius}, color, 0.0f, 2.0f * kPi);
}

void Painter::FillRoundedRect(const Box2& box, float radius, Color color) {
    radius = std::clamp(radius, 0.0f, std::min(box.w, box.h) * 0.5f);
    if (radius < 0.5f) {
        FillRect(box, color);
        return;
    }
    // The outline walks the four corner arcs; the rectangle is convex, so a fan fills it.
    const std::array<Vector2, 4> corners{{{box.x + box.w - radius, box.y + box.h - radius},
                                          {box.x + radius, box.y + box.h - radius},
                                          {box.x + radius, box.y + radius},
                                          {box.x + box.w - radius, box.y + radius}}};
    const int segments = ArcSegments(radius, kPi * 0.5f);
    std::vector<Vector2> points{box.Centre()};
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i) {
            const float a = kPi * 0.5f * (static_cast<float>(corner) + static_cast<float>(i) / segments);
            points.push_back({corners[corner].x + radius * std::cos(a), corners[corner].y + radius * std::sin(a)});
        }
    points.push_back(points[1]);
    FillFan(points, color);
}

void Painter::DrawLine(Vector2 from, Vector2 to, float thickness, Color color) {
    const Vector2 along = to - from;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    if (length <= 0.0f) return;
    const Vector2 side = Vector2(-along.y, along.x) * (thickness * 0.5f / length);
    FillFan({from + side, to + side, to - side, from - side}, color);
}

void Painter::DrawArc(Vector2 centre, float radius, float thickness, float fromRadians, float toRadians, Color color) {
    const int segments = ArcSegments(radius, toRadians - fromRadians);
    const float inner = radius - thickness * 0.5f, outer = radius + thickness * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 = fromRadians + (toRadians - fromRadians) * static_cast<float>(i) / segments;
        const float a1 = fromRadians + (toRadians - fromRadians) * static_cast<float>(i + 1) / segments;
        const Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        FillFan({centre + d0 * inner, centre + d0 * outer, centre + d1 * outer, centre + d1 * inner}, color);
    }
}

void DrawTriangles(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& vertices) {
    auto opaque = [&](std::size_t first) {
        return vertices[first].color.a == 255 && vertices[first + 1].color.a == 255 && vertices[first + 2].color.a == 255;
    };
    std::size_t begin = 0;
    while (begin + 3 <= vertices.size()) {
        const bool runOpaque = opaque(begin);
        std::size_t end = begin + 3;
        while (end + 3 <= vertices.size() && opaque(end) == runOpaque) end += 3;
        SDL_SetRenderDrawBlendMode(renderer, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, vertices.data() + begin, static_cast<int>(end - begin), nullptr, 0);
        begin = end;
    }
}

void Painter::Flush(SDL_Renderer* renderer) {
    DrawTriangles(renderer, vertices_);
    vertices_.clear();
}

}  // namespace sg
