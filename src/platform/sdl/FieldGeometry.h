// SPDX-License-Identifier: MIT
// The field's shapes as flat-lit screen triangles: projection through the main camera,
// lighting, cutting at the near plane (and, for figures, at the ground), sorting.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <glm/mat4x4.hpp>

#include "platform/Math.h"
#include "platform/Model.h"

namespace sg {

class Camera;

// The main camera's projection, taken once per frame.
struct View {
    Vector3 eye{0.0f};
    Vector3 right{1.0f, 0.0f, 0.0f};
    Vector3 up{0.0f, 1.0f, 0.0f};
    Vector3 forward{0.0f, 0.0f, 1.0f};
    float focal = 1.0f;  // points

    [[nodiscard]] static View Of(const Camera& camera);
    // Screen point in points, and in z the depth along the view axis.
    [[nodiscard]] Vector3 Project(Vector3 world) const {
        const Vector3 offset = world - eye;
        const float depth = glm::dot(offset, forward);
        if (depth <= 0.0f) return {0.0f, 0.0f, depth};
        return {kHalfWidth + focal * glm::dot(offset, right) / depth, kHalfHeight - focal * glm::dot(offset, up) / depth, depth};
    }
    [[nodiscard]] std::uint64_t Key() const;

    static constexpr float kHalfWidth = 640.0f;
    static constexpr float kHalfHeight = 360.0f;
};

struct FieldTriangle {
    float farDepth;  // painter's key: the farthest corner, so big ground faces go first
    SDL_Color color;
    SDL_FPoint corners[3];
};

// How one model is to be turned into triangles.
struct ModelPlacement {
    glm::mat4 matrix{1.0f};  // the object's world placement
    const std::vector<glm::mat4>* shapeMatrices = nullptr;  // posed: one move per shape; none: as modelled
    bool cutAtGround = false;  // figures sink into the ground rather than show through it
};

// Builds triangles and keeps the scratch space for it.
class FieldGeometry {
public:
    void Append(const std::vector<Shape>& shapes, const ModelPlacement& placement, const View& view,
                std::vector<FieldTriangle>& out);

private:
    void Emit(const Vector3* world, int count, SDL_Color color, bool cutAtGround, const View& view,
              std::vector<FieldTriangle>& out);

    std::vector<Vector3> worldCorners_;
    std::vector<Vector3> screenCorners_;
};

// Sorts back to front and draws with SDL_RenderGeometry, shifted by `offset` points.
void SortAndDraw(SDL_Renderer* renderer, std::vector<FieldTriangle>& triangles, Vector2 offset,
                 std::vector<SDL_Vertex>& vertices, std::vector<SDL_Vertex>& scratch);

}  // namespace sg
