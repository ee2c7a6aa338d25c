// SPDX-License-Identifier: MIT
// Drawing of the procedural sprites, one small function per shape.
#include "platform/sdl/Sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sg {
namespace {

// Draws a Sprite as a few filled shapes, arcs and lines through a Painter. DrawSprite works out
// the tinted colours, draws figures and frames directly, and gives the icon shapes a plate first
// and a glyph on top. Glyph coordinates run from -1 to 1 with y pointing down, and a GlyphFrame
// maps them into the box, so the same numbers serve every size. Nothing is kept between calls, but
// later pieces cover earlier ones, so the order of drawing matters throughout.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCornerShare = 0.22f;   // corner radius of rounded plates, of the shorter side
constexpr float kOutlinePoints = 2.0f;  // outline width of figures
constexpr float kGlyphShare = 0.62f;    // an icon's glyph, of the plate's shorter side
constexpr float kLoneGlyphShare = 0.95f;  // a glyph without a plate, of the box's shorter side
constexpr float kFrameShare = 0.07f;    // a frame's ring, of the shorter side
constexpr float kReliefShare = 0.14f;   // how much lighter a plate's upper half is

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Shade(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
// The alpha is multiplied, not replaced: 0.5 faded by 0.5 gives 0.25.
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// The square in the middle of a box that glyphs are laid out in, from -1 to 1.
struct GlyphFrame {
    Vector2 centre;
    float half;
    // With the centre at (100, 50) and half 20, At(0.5, -1) is (110, 30) and Size(0.5) is 10.
    // Sizes are shares of half the side, so the whole width is Size(2).
    [[nodiscard]] Vector2 At(float x, float y) const { return {centre.x + x * half, centre.y + y * half}; }
    [[nodiscard]] float Size(float share) const { return share * half; }
};

// The shorter side decides, so glyphs are not distorted: an 80 by 50 box with share 0.62 gives a
// half of 15.5.
GlyphFrame FrameOf(const Box2& box, float share) { return {box.Centre(), std::min(box.w, box.h) * 0.5f * share}; }

std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> points{centre};
    // The centre comes first, then eleven rim points 36 degrees apart, starting straight up. Even
    // ones are tips and odd ones notches; the eleventh repeats the first to close the fan.
    for (int i = 0; i <= 10; ++i) {
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        const float r = (i % 2 == 0) ? outer : inner;
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

void DrawPlate(Painter& p, const Box2& box, Color color, Color detail) {
    // An invisible plate drops its outline and relief too, which leaves an icon's glyph standing
    // alone.
    if (color.a <= 0.0f) return;
    const float radius = std::min(box.w, box.h) * kCornerShare;
    const Box2 inner = box.Inset(kOutlinePoints);
    // The radius shrinks with the inset, so the fill's corners run parallel to the outline's.
    p.FillRoundedRect(inner, radius - kOutlinePoints, color);
    p.DrawRoundedOutline(box, radius, kOutlinePoints, detail);
    // A lighter upper half gives the plate a little relief: the plate's colour mixed
    // towards white rather than white laid over it, so its pieces need no blending.
    // A see-through plate (a veil) gets a see-through white instead, over what it shows.
    const Color light = color.a < 1.0f ? Color{1.0f, 1.0f, 1.0f, kReliefShare * color.a}
                                       : Color{color.r + (1.0f - color.r) * kReliefShare, color.g + (1.0f - color.g) * kReliefShare,
                                               color.b + (1.0f - color.b) * kReliefShare, 1.0f};
    // An inner box of 76 by 36 gets a strip 70 wide and about 15 high. On an opaque plate a
    // channel of 0.5 becomes 0.57 there.
    p.FillRoundedRect({inner.x + 3.0f, inner.y + 2.0f, inner.w - 6.0f, inner.h * 0.42f}, radius * 0.6f, light);
}

void DrawStar(Painter& p, const Box2& box, Color color, Color detail) {
    const GlyphFrame f = FrameOf(box, 1.0f);
    p.FillFan(StarPoints(f.centre, f.half, f.half * 0.45f), detail);
    // The smaller star on top leaves the larger one showing as an outline. The sharp tips are
    // drawn in further than the notches: with a half of 20 they go from 20 to 16.8, the notches
    // from 9 to 7.
    p.FillFan(StarPoints(f.centre, f.half - kOutlinePoints * 1.6f, f.half * 0.45f - kOutlinePoints), color);
}

void DrawLock(Painter& p, const Box2& box, Color color, Color detail) {
    const GlyphFrame f = FrameOf(box, 1.0f);
    // With y pointing down, the angles from pi to 2 pi are the upper half of the circle.
    p.DrawArc(f.At(0.0f, -0.2f), f.Size(0.42f), f.Size(0.16f), kPi, 2.0f * kPi, detail);
    // The two legs stand at the arc's radius with its width and reach down to 0.0, past the body's
    // top edge at -0.05, so no gap shows.
    p.FillRect({f.At(-0.42f, -0.2f).x - f.Size(0.08f), f.At(0, -0.2f).y, f.Size(0.16f), f.Size(0.2f)}, detail);
    p.FillRect({f.At(0.42f, -0.2f).x - f.Size(0.08f), f.At(0, -0.2f).y, f.Size(0.16f), f.Size(0.2f)}, detail);
    const Box2 body{f.At(-0.7f, -0.05f).x, f.At(0, -0.05f).y, f.Size(1.4f), f.Size(1.0f)};
    p.FillRoundedRect(body, f.Size(0.15f), detail);
    p.FillRoundedRect(body.Inset(kOutlinePoints), f.Size(0.12f), color);
    p.FillCircle(f.At(0.0f, 0.35f), f.Size(0.14f), detail);
    p.DrawLine(f.At(0.0f, 0.35f), f.At(0.0f, 0.65f), f.Size(0.1f), detail);
}

void DrawCheck(Painter& p, const Box2& box, Color color, Color detail) {
    const GlyphFrame f = FrameOf(box, 0.9f);
    const Vector2 a = f.At(-0.75f, 0.05f), b = f.At(-0.25f, 0.6f), c = f.At(0.8f, -0.6f);
    const float thick = f.Size(0.32f);
    // Both strokes get their wide outline before either gets its colour; otherwise the second
    // stroke's outline would cut across the first at the bend.
    p.DrawLine(a, b, thick + 2.0f * kOutlinePoints, detail);
    p.DrawLine(b, c, thick + 2.0f * kOutlinePoints, detail);
    // The circle rounds off the corner where the two lines meet.
    p.FillCircle(b, (thick + 2.0f * kOutlinePoints) * 0.5f, detail);
    p.DrawLine(a, b, thick, color);
    p.DrawLine(b, c, thick, color);
    p.FillCircle(b, thick * 0.5f, color);
}

void DrawPlayGlyph(Painter& p, const GlyphFrame& f, Color c) {
    p.FillTriangle(f.At(-0.55f, -0.75f), f.At(0.8f, 0.0f), f.At(-0.55f, 0.75f), c);
}

void DrawArrowGlyph(Painter& p, const GlyphFrame& f, Color c, int direction) {
    // Drawn pointing right, then turned.
    auto turn = [&](float x, float y) {
        // The tip (0.85, 0) becomes (-0.85, 0) for 1, (0, -0.85) for 2, which is up, and (0, 0.85)
        // for 3. Other values point right.
        switch (direction) {
            case 1: return f.At(-x, y);
            case 2: return f.At(y, -x);
            case 3: return f.At(y, x);
            default: return f.At(x, y);
        }
    };
    p.FillFan({turn(-0.8f, -0.22f), turn(0.1f, -0.22f), turn(0.1f, 0.22f), turn(-0.8f, 0.22f)}, c);
    p.FillTriangle(turn(0.0f, -0.7f), turn(0.85f, 0.0f), turn(0.0f, 0.7f), c);
}

void DrawVideoGlyph(Painter& p, const GlyphFrame& f, Color c) {
    // The body ends at 0.3 and the lens starts at 0.4, so a small gap keeps them apart.
    p.FillRoundedRect({f.At(-0.85f, -0.5f).x, f.At(0, -0.5f).y, f.Size(1.15f), f.Size(1.0f)}, f.Size(0.18f), c);
    p.FillFan({f.At(0.4f, -0.1f), f.At(0.9f, -0.45f), f.At(0.9f, 0.45f), f.At(0.4f, 0.1f)}, c);
}

void DrawShareGlyph(Painter& p, const GlyphFrame& f, Color c) {
    const Vector2 a = f.At(0.55f, -0.6f), b = f.At(-0.55f, 0.0f), d = f.At(0.55f, 0.6f);
    p.DrawLine(a, b, f.Size(0.14f), c);
    p.DrawLine(b, d, f.Size(0.14f), c);
    // The dots come last and cover the ends of the lines.
    for (Vector2 q : {a, b, d}) p.FillCircle(q, f.Size(0.26f), c);
}

Color InkOf(const GlyphStroke& stroke, Color color, Color detail) {
    switch (stroke.ink) {
        case GlyphStroke::Ink::Detail: return detail;
        case GlyphStroke::Ink::Main: return color;
        // A stroke's own colour takes no tint, only the alpha, so it fades together with the
        // sprite.
        case GlyphStroke::Ink::Own: return {stroke.own.r, stroke.own.g, stroke.own.b, stroke.own.a * color.a};
    }
    return detail;
}

Box2 BoxOf(const GlyphFrame& f, const GlyphStroke& stroke) {
    // The first point is the top left corner, so the stroke must have one; DrawGlyph skips those
    // without.
    const Vector2 corner = f.At(stroke.points[0].x, stroke.points[0].y);
    const Box2 box{corner.x, corner.y, f.Size(stroke.size.x), f.Size(stroke.size.y)};
    // The growth is added after scaling, so an outline made with it is equally wide at every glyph
    // size.
    return stroke.growPoints != 0.0f ? box.Inset(-stroke.growPoints) : box;
}

void DrawGlyph(Painter& p, const GlyphFrame& f, const Glyph& glyph, Color color, Color detail) {
    std::vector<Vector2> corners;
    for (const GlyphStroke& stroke : glyph.strokes) {
        // The cases below read the first point without checking.
        if (stroke.points.empty()) continue;
        const Color c = InkOf(stroke, color, detail);
        corners.clear();
        for (const Vector2 point : stroke.points) corners.push_back(f.At(point.x, point.y));
        const float grow = stroke.growPoints;
        // The fields change their meaning with the kind: width is the corner radius of a rounded
        // rectangle but the thickness of a line or arc, and size.x is the radius of circles and
        // arcs.
        switch (stroke.kind) {
            case GlyphStroke::Kind::Rect: p.FillRect(BoxOf(f, stroke), c); break;
            case GlyphStroke::Kind::RoundedRect: p.FillRoundedRect(BoxOf(f, stroke), f.Size(stroke.width), c); break;
            case GlyphStroke::Kind::Circle: p.FillCircle(corners[0], f.Size(stroke.size.x) + grow, c); break;
            case GlyphStroke::Kind::Ellipse:
                p.FillEllipse(corners[0], {f.Size(stroke.size.x) + grow, f.Size(stroke.size.y) + grow}, c, stroke.fromRadians,
                              stroke.toRadians);
                break;
            case GlyphStroke::Kind::Triangle:
                if (corners.size() >= 3) p.FillTriangle(corners[0], corners[1], corners[2], c);
                break;
            case GlyphStroke::Kind::Fan: p.FillFan(corners, c); break;
            case GlyphStroke::Kind::Line:
                if (corners.size() >= 2) p.DrawLine(corners[0], corners[1], f.Size(stroke.width), c);
                break;
            case GlyphStroke::Kind::Arc:
                p.DrawArc(corners[0], f.Size(stroke.size.x), f.Size(stroke.width), stroke.fromRadians, stroke.toRadians, c);
                break;
        }
    }
}

}  // namespace

void DrawSprite(Painter& p, const Sprite& sprite, const Box2& box, Color tint) {
    const Color color = Times(sprite.color, tint);
    // The tint's alpha is set to 1 for the product and applied once by WithAlpha. The sprite's
    // main alpha stays out, so a glyph is visible on a plate of alpha 0.
    const Color detail = WithAlpha(Times(sprite.detail, {tint.r, tint.g, tint.b, 1.0f}), tint.a);
    const float radius = std::min(box.w, box.h) * kCornerShare;
    switch (sprite.shape) {
        case SpriteShape::Rectangle: p.FillRect(box, color); return;
        case SpriteShape::RoundedRectangle:
            // Both sides must exceed 8 points to hold outline and relief; an 8 by 30 box is filled
            // plainly.
            if (box.w > 4.0f * kOutlinePoints && box.h > 4.0f * kOutlinePoints) {
                DrawPlate(p, box, color, WithAlpha(detail, color.a));
            } else {
                p.FillRoundedRect(box, radius, color);
            }
            return;
        case SpriteShape::Circle: {
            const float r = std::min(box.w, box.h) * 0.5f;
            p.FillCircle(box.Centre(), r - kOutlinePoints, color);
            // In a 40 point box the fill has radius 18 and the 2 point ring is centred on 19, so
            // it ends at the box's edge.
            p.DrawArc(box.Centre(), r - kOutlinePoints * 0.5f, kOutlinePoints, 0.0f, 2.0f * kPi, WithAlpha(detail, color.a));
            p.FillEllipse(box.Centre() - Vector2(0.0f, r * 0.15f), {r * 0.7f, r * 0.55f},
                          {1.0f, 1.0f, 1.0f, 0.12f * color.a}, kPi, 2.0f * kPi);
            return;
        }
        case SpriteShape::Star: DrawStar(p, box, color, detail); return;
        case SpriteShape::Lock: DrawLock(p, box, color, detail); return;
        case SpriteShape::Check: DrawCheck(p, box, color, detail); return;
        case SpriteShape::Glyph:
            if (sprite.glyph) DrawGlyph(p, FrameOf(box, kLoneGlyphShare), *sprite.glyph, color, detail);
            return;
        case SpriteShape::Frame: {
            // A 100 point frame gets a ring of 7; below about 43 points the minimum of 3 takes
            // over.
            const float thickness = std::max(3.0f, std::min(box.w, box.h) * kFrameShare);
            p.DrawRoundedOutline(box, radius, thickness, color);
            p.DrawRoundedOutline(box, radius, kOutlinePoints * 0.5f, detail);
            p.DrawRoundedOutline(box.Inset(thickness), radius - thickness, kOutlinePoints * 0.5f, detail);
            return;
        }
        default: break;
    }
    // The outline is a darker shade of the plate, as the detail colour belongs to the glyph here.
    DrawPlate(p, box, color, Shade(color, 0.55f));
    const GlyphFrame glyph = FrameOf(box, kGlyphShare);
    switch (sprite.shape) {
        case SpriteShape::Play: DrawPlayGlyph(p, glyph, detail); break;
        case SpriteShape::Arrow: DrawArrowGlyph(p, glyph, detail, sprite.variant); break;
        case SpriteShape::Video: DrawVideoGlyph(p, glyph, detail); break;
        case SpriteShape::Share: DrawShareGlyph(p, glyph, detail); break;
        case SpriteShape::GlyphIcon:
            // Main ink is the plate's own colour here, so such strokes look like cut-outs in the
            // detail ink. Without a glyph the plate stays bare.
            if (sprite.glyph) DrawGlyph(p, glyph, *sprite.glyph, color, detail);
            break;
        default: break;
    }
}

}  // namespace sg
