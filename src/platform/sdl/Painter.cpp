// SPDX-License-Identifier: MIT
// The 2D painter: shapes are queued as triangles and rectangle fills and drawn in
// their order with as few calls as that allows.
#include "platform/sdl/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/World.h"

namespace sg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPointsPerArcSegment = 4.0f;  // coarse enough to stay cheap, fine enough to look round
// Triangles whose bounding box is larger than this (square points) are cut into bands.
constexpr float kBandedArea = 2500.0f;
constexpr float kBandPoints = 24.0f;  // height of a band

int ArcSegments(float radius, float radians) {
    return std::clamp(static_cast<int>(std::abs(radians) * radius / kPointsPerArcSegment), 4, 48);
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

SDL_Color ToSdlColor(Color color, float alpha) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

void Painter::Push(Vector2 p, SDL_Color color) { vertices_.push_back({{p.x, p.y}, color, {0.0f, 0.0f}}); }

void Painter::NoteTriangles(std::size_t firstVertex) {
    if (!commands_.empty() && !commands_.back().isRect) {
        commands_.back().vertexCount = vertices_.size() - commands_.back().firstVertex;
        return;
    }
    Command command;
    command.firstVertex = firstVertex;
    command.vertexCount = vertices_.size() - firstVertex;
    commands_.push_back(command);
}

void Painter::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const SDL_Color sdl = ToSdlColor(color, alpha_);
    if (sdl.a == 0) return;
    const std::size_t first = vertices_.size();
    Push(a, sdl);
    Push(b, sdl);
    Push(c, sdl);
    NoteTriangles(first);
}

void Painter::FillFan(const std::vector<Vector2>& points, Color color) {
    const SDL_Color sdl = ToSdlColor(color, alpha_);
    if (sdl.a == 0 || points.size() < 3) return;
    const std::size_t first = vertices_.size();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        Push(points[0], sdl);
        Push(points[i], sdl);
        Push(points[i + 1], sdl);
    }
    NoteTriangles(first);
}

void Painter::FillRect(const Box2& box, Color color) {
    if (box.w <= 0.0f || box.h <= 0.0f) return;
    // Always a rectangle fill: a translucent triangle goes through a scratch surface of
    // its own in the software renderer, and triangles and fills cover the pixels along a
    // shared edge differently, which leaves seams when the window is scaled.
    // The renderer truncates a fill's corner and size to whole pixels separately; edges
    // on the pixel grid, each nudged a hair past it, come out where they are meant.
    const float s = pixelsPerPoint_;
    const float left = std::round(box.x * s) / s, top = std::round(box.y * s) / s;
    const float right = std::round((box.x + box.w) * s) / s, bottom = std::round((box.y + box.h) * s) / s;
    if (right <= left || bottom <= top) return;
    const float hair = 0.25f / s;
    Command command;
    command.isRect = true;
    command.rect = {left + hair, top + hair, right - left + hair, bottom - top + hair};
    command.color = ToSdlColor(color, alpha_);
    if (command.color.a > 0) commands_.push_back(command);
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

Box2 Painter::Snapped(const Box2& box) const {
    const float s = pixelsPerPoint_;
    const float left = std::round(box.x * s) / s, top = std::round(box.y * s) / s;
    return {left, top, std::round((box.x + box.w) * s) / s - left, std::round((box.y + box.h) * s) / s - top};
}

void Painter::FillRoundedRect(const Box2& given, float radius, Color color) {
    // On the pixel grid, so the corners' fans meet the fills along whole pixels.
    const float s = pixelsPerPoint_;
    const Box2 box = Snapped(given);
    radius = std::round(std::clamp(radius, 0.0f, std::min(box.w, box.h) * 0.5f) * s) / s;
    if (radius < 0.5f) {
        FillRect(box, color);
        return;
    }
    // A middle column, two side columns and four quarter discs: no triangle spans the
    // whole shape, so none has a large bounding box.
    // Opaque side columns reach a pixel into the corners, where the fans' rasteriser
    // leaves the row along their straight edge open.
    const float reach = ToSdlColor(color, alpha_).a == 255 ? 1.0f / s : 0.0f;
    FillRect({box.x + radius, box.y, box.w - 2.0f * radius, box.h}, color);
    FillRect({box.x, box.y + radius - reach, radius, box.h - 2.0f * (radius - reach)}, color);
    FillRect({box.x + box.w - radius, box.y + radius - reach, radius, box.h - 2.0f * (radius - reach)}, color);
    const Vector2 r{radius, radius};
    FillEllipse({box.x + box.w - radius, box.y + box.h - radius}, r, color, 0.0f, kPi * 0.5f);
    FillEllipse({box.x + radius, box.y + box.h - radius}, r, color, kPi * 0.5f, kPi);
    FillEllipse({box.x + radius, box.y + radius}, r, color, kPi, kPi * 1.5f);
    FillEllipse({box.x + box.w - radius, box.y + radius}, r, color, kPi * 1.5f, kPi * 2.0f);
}

void Painter::DrawRoundedOutline(const Box2& given, float radius, float thickness, Color color) {
    const Box2 box = Snapped(given);
    radius = std::round(std::clamp(radius, thickness, std::min(box.w, box.h) * 0.5f) * pixelsPerPoint_) / pixelsPerPoint_;
    FillRect({box.x + radius, box.y, box.w - 2.0f * radius, thickness}, color);
    FillRect({box.x + radius, box.y + box.h - thickness, box.w - 2.0f * radius, thickness}, color);
    FillRect({box.x, box.y + radius, thickness, box.h - 2.0f * radius}, color);
    FillRect({box.x + box.w - thickness, box.y + radius, thickness, box.h - 2.0f * radius}, color);
    const float arc = radius - thickness * 0.5f;
    DrawArc({box.x + box.w - radius, box.y + box.h - radius}, arc, thickness, 0.0f, kPi * 0.5f, color);
    DrawArc({box.x + radius, box.y + box.h - radius}, arc, thickness, kPi * 0.5f, kPi, color);
    DrawArc({box.x + radius, box.y + radius}, arc, thickness, kPi, kPi * 1.5f, color);
    DrawArc({box.x + box.w - radius, box.y + radius}, arc, thickness, kPi * 1.5f, kPi * 2.0f, color);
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

namespace {

// Where one run of triangles goes: pieces that came out as screen-wide rectangles
// become rectangle fills (a few rows of memory each), the rest geometry.
struct RunOutput {
    SDL_Renderer* renderer;
    std::vector<SDL_Vertex>& geometry;

    void FlushGeometry() {
        if (!geometry.empty())
            SDL_RenderGeometry(renderer, nullptr, geometry.data(), static_cast<int>(geometry.size()), nullptr, 0);
        geometry.clear();
    }
    void FillRect(const SDL_FRect& rect, SDL_Color color) {
        FlushGeometry();
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &rect);
    }
};

// Clips a convex polygon to one side of an axis-aligned line.
int ClipPolygon(std::array<SDL_FPoint, 10>& polygon, int count, float limit, bool alongY, bool keepAbove) {
    std::array<SDL_FPoint, 10> clipped{};
    int kept = 0;
    auto inside = [&](SDL_FPoint p) {
        const float v = alongY ? p.y : p.x;
        return keepAbove ? v >= limit : v <= limit;
    };
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint p = polygon[i], q = polygon[(i + 1) % count];
        if (inside(p)) clipped[kept++] = p;
        if (inside(p) != inside(q)) {
            const float t = alongY ? (limit - p.y) / (q.y - p.y) : (limit - p.x) / (q.x - p.x);
            clipped[kept++] = alongY ? SDL_FPoint{p.x + (q.x - p.x) * t, limit} : SDL_FPoint{limit, p.y + (q.y - p.y) * t};
        }
    }
    polygon = clipped;
    return kept;
}

// The part of a triangle between heights top and bottom, and on the screen.
void AppendBandPiece(RunOutput& out, const std::array<SDL_FPoint, 3>& corners, float top, float bottom,
                     SDL_Color color) {
    std::array<SDL_FPoint, 10> polygon{};
    for (int i = 0; i < 3; ++i) polygon[i] = corners[i];
    int count = ClipPolygon(polygon, 3, top, true, true);
    count = ClipPolygon(polygon, count, bottom, true, false);
    count = ClipPolygon(polygon, count, 0.0f, false, true);
    count = ClipPolygon(polygon, count, World::kScreenWidth, false, false);
    if (count < 3) return;
    float left = polygon[0].x, right = polygon[0].x;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, polygon[i].x);
        right = std::max(right, polygon[i].x);
    }
    // Inside a large face the piece is the whole band: every corner on the band's box.
    bool isBox = true;
    for (int i = 0; i < count && isBox; ++i)
        isBox = (polygon[i].x == left || polygon[i].x == right) && (polygon[i].y == top || polygon[i].y == bottom);
    if (isBox && right - left >= World::kScreenWidth * 0.5f) {
        out.FillRect({left, top, right - left, bottom - top}, color);
        return;
    }
    for (int i = 1; i + 1 < count; ++i) {
        out.geometry.push_back({polygon[0], color, {0.0f, 0.0f}});
        out.geometry.push_back({polygon[i], color, {0.0f, 0.0f}});
        out.geometry.push_back({polygon[i + 1], color, {0.0f, 0.0f}});
    }
}

void AppendBanded(RunOutput& out, const SDL_Vertex* triangle) {
    const std::array<SDL_FPoint, 3> corners{triangle[0].position, triangle[1].position, triangle[2].position};
    const float top = std::min({corners[0].y, corners[1].y, corners[2].y});
    const float bottom = std::max({corners[0].y, corners[1].y, corners[2].y});
    const float left = std::min({corners[0].x, corners[1].x, corners[2].x});
    const float right = std::max({corners[0].x, corners[1].x, corners[2].x});
    if (bottom < 0.0f || top > World::kScreenHeight || right < 0.0f || left > World::kScreenWidth) return;
    if ((bottom - top) * (right - left) <= kBandedArea || bottom - top <= kBandPoints) {
        out.geometry.insert(out.geometry.end(), triangle, triangle + 3);
        return;
    }
    // Only the bands on the screen: a field's ground reaches far beyond it.
    const float last = std::min(bottom, World::kScreenHeight);
    for (float y = std::max(top, 0.0f); y < last; y += kBandPoints)
        AppendBandPiece(out, corners, y, std::min(y + kBandPoints, last), triangle[0].color);
}

bool IsOpaque(const SDL_Vertex* triangle) {
    return triangle[0].color.a == 255 && triangle[1].color.a == 255 && triangle[2].color.a == 255;
}

}  // namespace

void DrawTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, std::size_t count,
                   std::vector<SDL_Vertex>& scratch) {
    RunOutput out{renderer, scratch};
    std::size_t begin = 0;
    while (begin + 3 <= count) {
        const bool opaque = IsOpaque(vertices + begin);
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        scratch.clear();
        std::size_t end = begin;
        while (end + 3 <= count && IsOpaque(vertices + end) == opaque) {
            AppendBanded(out, vertices + end);
            end += 3;
        }
        out.FlushGeometry();
        begin = end;
    }
}

void Painter::Flush(SDL_Renderer* renderer) {
    for (const Command& command : commands_) {
        if (!command.isRect) {
            DrawTriangles(renderer, vertices_.data() + command.firstVertex, command.vertexCount, run_);
            continue;
        }
        SDL_SetRenderDrawBlendMode(renderer, command.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, command.color.r, command.color.g, command.color.b, command.color.a);
        SDL_RenderFillRectF(renderer, &command.rect);
    }
    commands_.clear();
    vertices_.clear();
}

}  // namespace sg
