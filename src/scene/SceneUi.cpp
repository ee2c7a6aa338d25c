// SPDX-License-Identifier: MIT
// UI element makers.
#include "scene/SceneUi.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

// Builds UI elements by layering components on one base: MakeElement creates a named child object
// with a position and a size, and the text, image, panel and button makers add their parts to it.
// Centres are screen points even for nested elements, so a child in the middle of its parent
// repeats the parent's centre. The makers return references, so callers can set further fields
// afterwards.
std::shared_ptr<const Sprite> MakeSprite(std::string name, SpriteShape shape, Color color, Color detail, int variant) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), shape, color, detail, variant});
}

std::shared_ptr<const Sprite> MakeGlyphSprite(std::string name, SpriteShape shape, Color color, Color detail,
                                              std::shared_ptr<const Glyph> glyph) {
    // The 0 fills the variant's place, so that the glyph lands in the field after it.
    return std::make_shared<const Sprite>(Sprite{std::move(name), shape, color, detail, 0, std::move(glyph)});
}

SceneObject& MakeElement(SceneObject& parent, std::string name, Vector2 centre, Vector2 size) {
    // The child is created in its parent's world, so no world has to be passed along.
    SceneObject& object = parent.GetWorld().CreateObject(std::move(name), &parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    object.Add<UIRect>().size = size;
    return object;
}

SceneObject& MakePanel(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, Color color,
                       bool blocksPointer) {
    SceneObject& panel = MakeElement(parent, std::move(name), centre, size);
    panel.Add<Panel>().blocksPointer = blocksPointer;
    // A fully transparent colour adds no image, yet the panel can still block the pointer.
    if (color.a > 0.0f) {
        Image& image = panel.Add<Image>();
        // The name is read back from the object because the parameter has already been moved from.
        image.sprite = MakeSprite(panel.GetName(), SpriteShape::Rectangle, color);
    }
    return panel;
}

Text& MakeText(SceneObject& parent, std::string name, Vector2 centre, Vector2 size, std::string text, float points,
               Color color, TextAlign alignment) {
    Text& label = MakeElement(parent, std::move(name), centre, size).Add<Text>();
    label.text = std::move(text);
    label.size = points;
    label.color = color;
    label.alignment = alignment;
    return label;
}

Image& MakeImage(SceneObject& parent, std::string name, Vector2 centre, Vector2 size,
                 std::shared_ptr<const Sprite> sprite) {
    Image& image = MakeElement(parent, std::move(name), centre, size).Add<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Button& MakeButton(SceneObject& parent, std::string name, Vector2 centre, Vector2 size,
                   std::shared_ptr<const Sprite> sprite, std::string caption, float points, Color captionColor) {
    SceneObject& object = MakeElement(parent, std::move(name), centre, size);
    object.Add<Image>().sprite = std::move(sprite);
    Button& button = object.Add<Button>();
    // The caption is a child as large as the button, named after it: btSound gets btSoundText.
    MakeText(object, object.GetName() + "Text", centre, size, std::move(caption), points, captionColor);
    return button;
}

}  // namespace sg
