// Draws a world into the window: the 3D field through the main camera, then the UI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/sdl/Painter.h"
#include "platform/sdl/TextCache.h"

namespace sg {

class Animator;
class Camera;
class Model;
class SceneObject;
class World;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, std::string fontFile);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // One frame, without presenting it. `notice` (may be empty) lies over everything.
    void Draw(const World& world, std::string_view notice);

    // The window's textures were lost (a device reset): the backdrop and the labels are
    // drawn anew.
    void OnTexturesLost() {
        backdropKey_ = 0;
        text_.Clear();
    }

    [[nodiscard]] std::size_t CountFieldTriangles() const noexcept { return triangles_.size() + stillTriangleCount_; }

private:
    struct FieldTriangle {
        float farDepth;  // painter's key: the farthest corner, so big ground faces go first
        SDL_Color color;
        SDL_FPoint corners[3];
    };

    // A model to draw this frame, placed in the world.
    struct ModelDraw {
        const SceneObject* object;
        const Model* model;
        const Animator* animator;  // the nearest one on the object or above it
    };
    // Whether an object has kept its place and shapes, so it can go into the backdrop.
    struct Stillness {
        std::uint64_t signature = 0;
        int stillFrames = 0;
        std::uint64_t seenFrame = 0;
    };

    void DrawField(const World& world);
    void CollectModels(const SceneObject& object, const Animator* animator);
    void AppendTriangles(const ModelDraw& draw, const Camera& camera, std::vector<FieldTriangle>& out);
    void SortAndDraw(std::vector<FieldTriangle>& triangles);
    bool RedrawBackdrop(const Camera& camera);
    void FillSky();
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
    std::vector<FieldTriangle> triangles_;  // of what moves, drawn every frame
    std::vector<ModelDraw> moving_;
    std::vector<ModelDraw> still_;
    std::unordered_map<const SceneObject*, Stillness> stillness_;
    std::uint64_t frame_ = 0;
    // The field's still part (ground, cells: whatever has no animator and has not moved
    // for a while) is drawn once into this texture and copied every frame.
    SDL_Texture* backdrop_ = nullptr;
    bool backdropFailed_ = false;
    std::uint64_t backdropKey_ = 0;  // what the backdrop shows; 0: nothing yet
    std::size_t stillTriangleCount_ = 0;
    std::vector<FieldTriangle> stillTriangles_;
    std::vector<SDL_Vertex> fieldVertices_;
    std::vector<SDL_Vertex> bandedVertices_;  // the field's triangles cut into bands
    std::vector<Vector3> worldCorners_;   // of the shape being collected
    std::vector<Vector3> screenCorners_;  // x, y in points and the view depth
};

}  // namespace sg
