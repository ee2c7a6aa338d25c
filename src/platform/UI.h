// SPDX-License-Identifier: MIT
// User-interface controls. UI objects live under a Canvas root; their transform
// position is the centre of the element in logical screen points (x right, y down),
// and they are drawn in hierarchy order, so later siblings lie on top.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace sg {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// One stroke of a glyph, in the glyph's square from -1 to 1 (x right, y down).
struct GlyphStroke {
    enum class Kind { Rect, RoundedRect, Circle, Ellipse, Triangle, Fan, Line, Arc };
    // The sprite's detail colour, its main colour, or the stroke's own (whose alpha is
    // taken times the main colour's).
    enum class Ink { Detail, Main, Own };

    Kind kind = Kind::Fan;
    // Rect and RoundedRect: the top-left corner; Circle, Ellipse and Arc: the centre;
    // Line: its two ends; Triangle and Fan: the corners.
    std::vector<Vector2> points;
    Vector2 size{0.0f};  // Rect, RoundedRect: width and height; Ellipse: the radii; Circle, Arc: the radius in x
    float width = 0.0f;  // Line, Arc: the thickness; RoundedRect: the corners' radius
    float fromRadians = 0.0f, toRadians = 0.0f;  // Ellipse, Arc: the part drawn
    float growPoints = 0.0f;  // drawn this many points larger all round: an outline under the next stroke
    Ink ink = Ink::Detail;
    Color own;
};

// A picture made of strokes, drawn over one another in order.
struct Glyph {
    std::vector<GlyphStroke> strokes;
};

// Pictures are drawn from code: a shape, a fill colour and an optional icon.
enum class SpriteShape {
    Rectangle, RoundedRectangle, Circle, Star, Lock, Check, Play, Video, Share, Arrow, Frame,
    Glyph,      // the sprite's glyph alone
    GlyphIcon,  // the sprite's glyph on a plate, as the icons
};

struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::RoundedRectangle;
    Color color;
    Color detail{0.1f, 0.1f, 0.1f, 1.0f};  // icon strokes, outlines
    int variant = 0;                         // which arrow direction
    std::shared_ptr<const Glyph> glyph = nullptr;  // what Glyph and GlyphIcon draw
};

// Marks a screen-space root: its subtree is the user interface.
class Canvas final : public EngineComponent<Canvas> {
public:
    int order = 0;
};

// The element's size in points; its centre is the transform position.
class UIRect final : public EngineComponent<UIRect> {
public:
    Vector2 size{100.0f, 40.0f};
    [[nodiscard]] bool Contains(Vector2 point) const;
};

// A screen or an overlay. A blocking panel takes the pointer, so what lies under it
// gets nothing.
class Panel final : public EngineComponent<Panel> {
public:
    bool blocksPointer = false;
};

class Image final : public EngineComponent<Image> {
public:
    std::shared_ptr<const Sprite> sprite;
    Color tint;
};

enum class TextAlign { Left, Center, Right };

class Text final : public EngineComponent<Text> {
public:
    std::string text;
    Color color;
    float size = 24.0f;  // points
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
};

class Button final : public EngineComponent<Button> {
public:
    Event<> onClick;
    // The caption: the first Text among the button's children.
    [[nodiscard]] Text* GetCaption() const;
};

// Fades its whole subtree.
class CanvasGroup final : public EngineComponent<CanvasGroup> {
public:
    [[nodiscard]] float GetAlpha() const noexcept { return alpha_; }
    void SetAlpha(float alpha) noexcept { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

private:
    float alpha_ = 1.0f;
};

// Shows a current value against a maximum.
class FillBar final : public EngineComponent<FillBar> {
public:
    Color fillColor{0.3f, 0.85f, 0.3f, 1.0f};
    Color backColor{0.1f, 0.1f, 0.1f, 0.8f};

    void SetValue(float current, float maximum) noexcept {
        current_ = current;
        maximum_ = maximum;
    }
    [[nodiscard]] float GetCurrent() const noexcept { return current_; }
    [[nodiscard]] float GetMaximum() const noexcept { return maximum_; }
    [[nodiscard]] float GetFraction() const noexcept;

private:
    float current_ = 1.0f;
    float maximum_ = 1.0f;
};

// An area (a 3D field under the UI) that forwards raw pointer events with their position.
class PointerArea final : public EngineComponent<PointerArea> {
public:
    Event<Vector2> onPointerDown;
    Event<Vector2> onDrag;
    Event<Vector2> onPointerUp;
};

}  // namespace sg
