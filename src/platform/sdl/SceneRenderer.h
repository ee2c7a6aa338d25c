// Draws a world into the window: the 3D field through the main camera, then the UI.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"

namespace sg {

class Camera;
class SceneObject;
class World;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, std::string fontFile);

    // One frame, without presenting it. `notice` (may be empty) lies over everything.
    void Draw(const World& world, std::string_view notice);

    [[nodiscard]] std::size_t CountFieldTriangles() const noexcept { return triangles_.size(); }

private:
    struct FieldTriangle {
        float farDepth;  // painter's key: the farthest corner, so big ground faces go first
        SDL_Color color;
        SDL_FPoint corners[3];
    };

    void DrawField(const World& world);
    void CollectModels(const SceneObject& object, const Camera& camera);
    // A UI element to draw, with the alpha of the canvas groups above it.
    struct UiItem {
        const SceneObject* object;
        float alpha;
    };

    void CollectUi(const SceneObject& object, float alpha);
    [[nodiscard]] bool CoversScreen(const UiItem& item) const;
    void DrawUiItem(const UiItem& item);
    void DrawNotice(std::string_view notice);

    SDL_Renderer* renderer_;
    TextCache text_;
    Painter painter_;
    float pixelsPerPoint_ = 1.0f;
    std::vector<UiItem> uiItems_;
    std::vector<FieldTriangle> triangles_;
    std::vector<SDL_Vertex> fieldVertices_;
    std::vector<SDL_Vertex> bandedVertices_;  // the field's triangles cut into bands
    std::vector<Vector3> worldCorners_;   // of the shape being collected
    std::vector<Vector3> screenCorners_;  // x, y in points and the view depth
};

}  // namespace sg
