// SPDX-License-Identifier: MIT
// The scene's own pictures, drawn as glyphs: the mushroom, the small figure that
// stands for a unit kind, and the marks of the REMOVE tool and of the sound switched off. Strokes are given in the glyph's square, from -1 to 1.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/UI.h"

namespace sg::glyphs {

// --- Strokes, in the sprite's detail colour ---
[[nodiscard]] GlyphStroke Circle(Vector2 centre, float radius);
[[nodiscard]] GlyphStroke Ellipse(Vector2 centre, Vector2 radii, float fromRadians, float toRadians);
[[nodiscard]] GlyphStroke Rect(Vector2 corner, Vector2 size);
[[nodiscard]] GlyphStroke RoundedRect(Vector2 corner, Vector2 size, float cornerRadius);
[[nodiscard]] GlyphStroke Triangle(Vector2 a, Vector2 b, Vector2 c);
[[nodiscard]] GlyphStroke Fan(std::vector<Vector2> corners);
[[nodiscard]] GlyphStroke Line(Vector2 from, Vector2 to, float thickness);
[[nodiscard]] GlyphStroke Arc(Vector2 centre, float radius, float thickness, float fromRadians, float toRadians);

// The thickness of a tool's strokes.
inline constexpr float kThin = 0.12f;

// A mushroom in the sprite's colour, with an outline in its detail colour.
[[nodiscard]] std::shared_ptr<const Glyph> Mushroom();
// A cross in the sprite's colour: the REMOVE tool.
[[nodiscard]] std::shared_ptr<const Glyph> Cross();
// A loudspeaker in the detail colour, struck through in the sprite's colour: sound off.
[[nodiscard]] std::shared_ptr<const Glyph> MutedSpeaker();
// A small figure, holding what `tool` draws beside it (nothing: a bare figure).
[[nodiscard]] std::shared_ptr<const Glyph> Figure(std::initializer_list<GlyphStroke> tool = {});

}  // namespace sg::glyphs
