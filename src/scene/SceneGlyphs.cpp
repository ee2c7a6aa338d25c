// SPDX-License-Identifier: MIT
// The strokes of the scene's glyphs.
#include "scene/SceneGlyphs.h"

#include <numbers>
#include <utility>

namespace sg::glyphs {

namespace {

// Builds pictures as lists of strokes. The shape functions each fill in one stroke, the private
// helpers take a stroke by value and hand it back with another ink or growth, and the picture
// functions gather the results in a shared, constant Glyph. One set of fields serves the different
// kinds, so what size, width and the two angles mean depends on the kind. Strokes are listed from
// back to front: an outline comes before the shape it surrounds. In the glyph's square y grows
// downwards.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutlinePoints = 2.0f;  // as wide as the outlines of the engine's own figures

// Fields that a shape function leaves alone keep the defaults of GlyphStroke, the ink among them.
GlyphStroke Stroke(GlyphStroke::Kind kind, std::vector<Vector2> points) {
    GlyphStroke stroke;
    stroke.kind = kind;
    stroke.points = std::move(points);
    return stroke;
}

// The growth is in points, while the stroke's coordinates are in the glyph's square.
GlyphStroke Grown(GlyphStroke stroke, float points) {
    stroke.growPoints = points;
    return stroke;
}

GlyphStroke InMain(GlyphStroke stroke) {
    stroke.ink = GlyphStroke::Ink::Main;
    return stroke;
}

GlyphStroke InOwn(GlyphStroke stroke, Color color) {
    stroke.ink = GlyphStroke::Ink::Own;
    stroke.own = color;
    return stroke;
}

}  // namespace

GlyphStroke Circle(Vector2 centre, float radius) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::Circle, {centre});
    stroke.size = {radius, radius};
    return stroke;
}

// As y grows downwards, the angles from pi to 2 pi give the upper half; Mushroom draws its cap
// that way.
GlyphStroke Ellipse(Vector2 centre, Vector2 radii, float fromRadians, float toRadians) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::Ellipse, {centre});
    stroke.size = radii;
    stroke.fromRadians = fromRadians;
    stroke.toRadians = toRadians;
    return stroke;
}

GlyphStroke Rect(Vector2 corner, Vector2 size) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::Rect, {corner});
    stroke.size = size;
    return stroke;
}

GlyphStroke RoundedRect(Vector2 corner, Vector2 size, float cornerRadius) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::RoundedRect, {corner});
    stroke.size = size;
    // For this kind width holds the corner radius, not a thickness.
    stroke.width = cornerRadius;
    return stroke;
}

GlyphStroke Triangle(Vector2 a, Vector2 b, Vector2 c) { return Stroke(GlyphStroke::Kind::Triangle, {a, b, c}); }

GlyphStroke Fan(std::vector<Vector2> corners) { return Stroke(GlyphStroke::Kind::Fan, std::move(corners)); }

GlyphStroke Line(Vector2 from, Vector2 to, float thickness) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::Line, {from, to});
    stroke.width = thickness;
    return stroke;
}

GlyphStroke Arc(Vector2 centre, float radius, float thickness, float fromRadians, float toRadians) {
    GlyphStroke stroke = Stroke(GlyphStroke::Kind::Arc, {centre});
    stroke.size = {radius, radius};
    // Here width is the thickness of the band, and size holds the radius twice, as for a circle.
    stroke.width = thickness;
    stroke.fromRadians = fromRadians;
    stroke.toRadians = toRadians;
    return stroke;
}

// The cap over a cream stem, each on a slightly larger copy of itself in the outline's
// colour, and three white spots.
std::shared_ptr<const Glyph> Mushroom() {
    constexpr Color kStem{0.96f, 0.9f, 0.76f, 1.0f};
    constexpr Color kSpot{1.0f, 1.0f, 1.0f, 0.9f};
    // The stem starts at y 0 and the flat edge of the cap lies at 0.08, so the cap, drawn later,
    // covers the stem's top and leaves no gap.
    const Vector2 stemCorner{-0.28f, 0.0f}, stemSize{0.56f, 0.85f};
    const Vector2 capCentre{0.0f, 0.08f}, capRadii{0.95f, 0.85f};
    return std::make_shared<const Glyph>(Glyph{{
        Grown(RoundedRect(stemCorner, stemSize, 0.22f), kOutlinePoints),
        InOwn(RoundedRect(stemCorner, stemSize, 0.2f), kStem),
        Grown(Ellipse(capCentre, capRadii, kPi, 2.0f * kPi), kOutlinePoints),
        InMain(Ellipse(capCentre, capRadii, kPi, 2.0f * kPi)),
        InOwn(Circle({-0.45f, -0.25f}, 0.14f), kSpot),
        InOwn(Circle({0.1f, -0.5f}, 0.17f), kSpot),
        InOwn(Circle({0.5f, -0.15f}, 0.11f), kSpot),
    }});
}

std::shared_ptr<const Glyph> Cross() {
    constexpr float kThickness = 0.34f;
    return std::make_shared<const Glyph>(Glyph{{
        InMain(Line({-0.7f, -0.7f}, {0.7f, 0.7f}, kThickness)),
        InMain(Line({-0.7f, 0.7f}, {0.7f, -0.7f}, kThickness)),
    }});
}

// The box and cone of a speaker, and the stroke through it over a grown outline.
std::shared_ptr<const Glyph> MutedSpeaker() {
    // Outline and stroke share these ends, so they can't drift apart when the slash is moved.
    const Vector2 slashFrom{-0.85f, 0.85f}, slashTo{0.85f, -0.85f};
    // The box ends at x -0.35 and the cone begins at -0.4; the overlap hides the seam. The arc
    // opens about 52 degrees to each side of the x axis.
    return std::make_shared<const Glyph>(Glyph{{
        Rect({-0.75f, -0.28f}, {0.4f, 0.56f}),
        Fan({{-0.4f, -0.28f}, {0.25f, -0.75f}, {0.25f, 0.75f}, {-0.4f, 0.28f}}),
        Arc({0.3f, 0.0f}, 0.45f, kThin, -0.9f, 0.9f),
        Grown(Line(slashFrom, slashTo, 0.2f), kOutlinePoints),
        InMain(Line(slashFrom, slashTo, 0.2f)),
    }});
}

// Head, body and two legs on the left of the square; the right is for the tool.
std::shared_ptr<const Glyph> Figure(std::initializer_list<GlyphStroke> tool) {
    Glyph glyph{{
        Circle({-0.25f, -0.55f}, 0.28f),
        RoundedRect({-0.55f, -0.22f}, {0.6f, 0.75f}, 0.15f),
        Line({-0.42f, 0.5f}, {-0.5f, 0.95f}, 0.18f),
        Line({-0.08f, 0.5f}, {0.0f, 0.95f}, 0.18f),
    }};
    // The tool's strokes come after the figure's, so they lie over it where they meet; an empty
    // list adds nothing.
    glyph.strokes.insert(glyph.strokes.end(), tool);
    return std::make_shared<const Glyph>(std::move(glyph));
}

}  // namespace sg::glyphs
