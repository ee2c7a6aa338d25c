// SPDX-License-Identifier: MIT
// Draws a world into the window: the 3D field through the main camera, then the UI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/FigurePoser.h"
#include "platform/sdl/FieldGeometry.h"
#include "platform/sdl/FigureCache.h"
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
    // `style` tells how the game's figures move and where their pictures are made.
    SceneRenderer(SDL_Renderer* renderer, std::string fontFile, const FigureStyle& style);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // One frame, without presenting it, when anything on screen would look different
    // from the frame drawn last; false when nothing would (and nothing was drawn). The
    // UI of `overlay` (a window's own controls) lies over the world's, and `notice` (may
    // be empty) over everything.
    bool Draw(const World& world, std::string_view notice, const World* overlay = nullptr);
    // The next Draw draws, changed or not (the window lost what it showed).
    void Invalidate() noexcept { mustDraw_ = true; }

    // The window's textures were lost (a device reset): the backdrop, the figures and
    // the labels are drawn anew.
    void OnTexturesLost() {
        backdropKey_ = 0;
        fieldLayerKey_ = 0;
        stillFieldKey_ = 0;
        text_.Clear();
        figures_.Clear();
        Invalidate();
    }

    // Triangles of the last frame: drawn into the window or into figure pictures, and
    // those the backdrop holds.
    [[nodiscard]] std::size_t CountFieldTriangles() const noexcept { return trianglesDrawn_ + stillTriangles_.size(); }

private:
    // A model to draw this frame, placed in the world.
    struct ModelDraw {
        const SceneObject* object;
        const Model* model;
        const Animator* animator;  // the nearest one on the object or above it
        int figure;                // the figure it belongs to, or -1
    };
    // Whether an object has kept its place and shapes, so it can go into the backdrop.
    struct Stillness {
        std::uint64_t signature = 0;
        int stillFrames = 0;
        std::uint64_t seenFrame = 0;
    };
    // What moves on the field this frame, in painter's order once sorted: a figure's
    // picture with what it carries, or single triangles.
    struct MovingItem {
        float depth;
        int picture;  // into pictures_, or -1
        std::size_t firstTriangle, triangleCount;
    };
    // A UI element to draw, with the alpha of the canvas groups above it.
    struct UiItem {
        const SceneObject* object;
        float alpha;
        Box2 bounds{};
        std::uint64_t signature = 0;
        bool draws = false;  // leaves a mark at all
        bool baked = false;  // drawn into the backdrop
    };
    // How long a UI element has kept its look, and how long it must before it joins
    // the backdrop: longer each time it had to leave it again.
    struct UiStillness {
        std::uint64_t signature = 0;
        int stillFrames = 0;
        int neededFrames = 0;
        bool wasBaked = false;
        std::uint64_t seenFrame = 0;
    };

    void CollectField(const World& world, const Camera& camera);
    void BuildField();
    [[nodiscard]] std::uint64_t FrameKey(bool fieldShown, std::size_t firstItem, std::string_view notice) const;
    void CollectModels(const SceneObject& object, const Animator* animator, int figure);
    void AddFigure(const ModelDraw& draw, std::vector<ModelDraw>& carried);
    void AddLooseTriangles(const ModelDraw& draw);
    void DrawMoving();
    [[nodiscard]] SDL_Texture* MakeScreenTexture() const;
    bool EnsureBackdrop();
    void SetScreenTarget(SDL_Texture* texture);
    void UpdateBackdrop(bool fieldShown, std::size_t firstItem);
    void DrawStillField();
    void FillSky();

    void CollectUi(const SceneObject& object, float alpha);
    [[nodiscard]] bool CoversScreen(const UiItem& item) const;
    void ChooseBakedUi(std::size_t firstItem, bool canBake);
    void DescribeUiItem(UiItem& item);
    void DrawUiItem(const UiItem& item);
    void DrawNotice(std::string_view notice);

    SDL_Renderer* renderer_;
    TextCache text_;
    Painter painter_;
    FigureCache figures_;
    FieldGeometry geometry_;
    const FigurePoser* poser_;
    std::vector<glm::mat4> shapeMatrices_;
    float pixelsPerPoint_ = 1.0f;
    std::uint64_t frame_ = 0;
    std::size_t trianglesDrawn_ = 0;
    std::uint64_t shownKey_ = 0;  // FrameKey of the frame drawn last
    bool mustDraw_ = true;

    View view_;
    std::uint64_t viewKey_ = 0;
    std::vector<ModelDraw> moving_;
    std::vector<ModelDraw> still_;
    std::vector<ModelDraw> figureDraws_;  // objects with their own animator
    std::unordered_map<const SceneObject*, Stillness> stillness_;
    std::vector<FieldTriangle> triangles_;  // of what moves, drawn every frame
    std::vector<FigureCache::Picture> pictures_;
    std::vector<MovingItem> movingItems_;
    std::vector<Box2> movingBounds_;  // on screen, for what may join the backdrop
    std::vector<FieldTriangle> batch_;

    std::vector<UiItem> uiItems_;
    std::unordered_map<const SceneObject*, UiStillness> uiStillness_;
    std::vector<Box2> liveBounds_;

    // The still part of the field (the ground, whatever has no animator and has not
    // moved for a while) and the still UI that nothing moving lies under are drawn
    // once into this texture and copied every frame.
    SDL_Texture* backdrop_ = nullptr;
    bool backdropFailed_ = false;
    std::uint64_t backdropKey_ = 0;    // what the backdrop shows; 0: nothing yet
    SDL_Texture* fieldLayer_ = nullptr;  // the backdrop's field alone, without the UI
    std::uint64_t fieldLayerKey_ = 0;
    std::uint64_t stillFieldKey_ = 0;  // what stillTriangles_ were made from
    std::vector<FieldTriangle> stillTriangles_;
    std::vector<SDL_Vertex> fieldVertices_;
    std::vector<SDL_Vertex> bandedVertices_;  // the field's triangles cut into bands
};

}  // namespace sg
