// SPDX-License-Identifier: MIT
// Small makers for UI elements; positions are screen points of the element's centre.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

class SceneObject;

std::shared_ptr<const Sprite> MakeSprite(std::string name, SpriteShape shape, Color color,
                                         Color detail = {0.1f, 0.1f, 0.1f, 1.0f}, int variant = 0);
// A Glyph or GlyphIcon sprite.
std::shared_ptr<const Sprite> MakeGlyphSprite(std::string name, SpriteShape shape, Color color, Color detail,
                                              std::shared_ptr<const Glyph> glyph);

// An element: an object with a UIRect, placed at a screen point under its parent.
SceneObject& MakeElement(SceneObject& parent, std::string name, Vector2 centre, Vector2 size);
// A screen or overlay; `blocksPointer` makes it hide what lies under it from the pointer.
SceneObject& MakePanel(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, Color color,
                       bool blocksPointer);
Text& MakeText(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string text, float points,
               Color color, TextAlign alignment = TextAlign::Center);
Image& MakeImage(SceneObject& parent, std::string name, Vector2 centre, Vector2 size,
                 std::shared_ptr<const Sprite> sprite);
// A button with a picture and a caption (the first Text among its children).
Button& MakeButton(SceneObject& parent, std::string name, Vector2 centre, Vector2 size,
                   std::shared_ptr<const Sprite> sprite, std::string caption, float points = 24.0f,
                   Color captionColor = {1.0f, 1.0f, 1.0f, 1.0f});

}  // namespace sg
