// SPDX-License-Identifier: MIT
// Procedural sprites: every picture of the UI is drawn from code.
//
// Figures (Rectangle, RoundedRectangle, Circle, Star, Lock, Check) are drawn in the
// sprite's colour with its detail colour as outline or inner strokes. A Frame is a
// thick rounded ring in the sprite's colour with a thin edge in the detail colour,
// around whatever lies inside it (a selected button). Icons (Play, Video, Share, Arrow)
// sit on a rounded plate of the sprite's colour (none when its alpha is 0), with the
// glyph in the detail colour. Arrow variants: 0 right, 1 left, 2 up, 3 down.
//
// The game's own pictures are glyphs of strokes that it makes: a Glyph alone, filling
// its box, or a GlyphIcon, on a plate like the icons.
#pragma once

#include "platform/UI.h"
#include "platform/sdl/Painter.h"

namespace sg {

void DrawSprite(Painter& painter, const Sprite& sprite, const Box2& box, Color tint);

}  // namespace sg
