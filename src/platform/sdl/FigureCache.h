// SPDX-License-Identifier: MIT
// Pictures of posed figures: each figure is drawn once per pose into a small texture
// and copied to wherever it stands, so a field of sixty figures costs sixty copies a
// frame instead of thousands of triangles.
//
// A picture is keyed by everything that shows in it: the shapes, the pose and its phase
// (in sixteen steps a cycle), the turn, the place (to the nearest step of the style's
// grid along z, which changes the view very little), the camera and the window's scale.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/FigurePoser.h"
#include "platform/sdl/FieldGeometry.h"

namespace sg {

class Animator;
class Model;
class SceneObject;

class FigureCache {
public:
    FigureCache(SDL_Renderer* renderer, const FigureStyle& style);
    FigureCache(const FigureCache&) = delete;
    FigureCache& operator=(const FigureCache&) = delete;
    ~FigureCache() { Clear(); }

    struct Picture {
        SDL_Texture* texture = nullptr;  // none: nothing of the figure is in view
        SDL_FRect target{};              // in points
        float depth = 0.0f;              // of the figure's feet, for sorting
    };

    // The figure as it stands now, drawn on a miss. Fails (false) only when no texture
    // can be made; the caller then draws the figure's triangles itself.
    bool Get(const SceneObject& object, const Model& model, const Animator& animator, const View& view,
             std::uint64_t viewKey, float pixelsPerPoint, FieldGeometry& geometry, Picture& picture);

    // Frees the pictures that were not used for a while; called once per frame.
    void EndFrame();
    void Clear();
    // Triangles drawn into pictures since the last call.
    [[nodiscard]] std::size_t TakeTrianglesDrawn() noexcept { return std::exchange(trianglesDrawn_, 0); }
    [[nodiscard]] std::size_t CountPictures() const noexcept { return entries_.size(); }
    [[nodiscard]] std::size_t CountBytes() const noexcept { return bytes_; }  // of the pictures' pixels

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vector2 origin{0.0f};  // top-left corner, from the feet's screen point, in points
        Vector2 size{0.0f};    // in points, so that a copy maps pixel to pixel
        std::uint64_t lastFrame = 0;
        std::size_t bytes = 0;  // of its texture
    };

    bool Draw(Entry& entry, std::vector<FieldTriangle>& triangles, float pixelsPerPoint);
    void Free(Entry& entry);

    SDL_Renderer* renderer_;
    const FigurePoser* poser_;
    float gridStepZ_;
    float gridOriginZ_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t trianglesDrawn_ = 0;
    bool failed_ = false;
    std::vector<FieldTriangle> triangles_;
    std::vector<glm::mat4> shapeMatrices_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace sg
