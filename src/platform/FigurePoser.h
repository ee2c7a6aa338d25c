// SPDX-License-Identifier: MIT
// How figures move. A figure is an object with a Model and an Animator of its own; the
// engine has no choreography of its own, so a renderer asks the game's poser where each
// shape of a figure is in the animator's current state.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

namespace sg {

class Animator;
class Model;
class SceneObject;

class FigurePoser {
public:
    virtual ~FigurePoser() = default;

    // What besides its shapes and the phase decides how a figure looks in its animator's
    // current state: two figures with equal shapes, keys and phases look the same.
    [[nodiscard]] virtual std::uint64_t GetPoseKey(const SceneObject& figure, const Animator& animator) const = 0;
    // The move of each of the model's shapes, in order, within the figure's own frame,
    // at `phase` (0 to 1) of the animator's current state.
    virtual void PoseShapes(const SceneObject& figure, const Model& model, const Animator& animator, float phase,
                            std::vector<glm::mat4>& shapeMatrices) const = 0;
};

// What a renderer is told of the game's figures.
struct FigureStyle {
    const FigurePoser* poser = nullptr;  // none: figures are drawn as modelled
    // A figure's picture is made for places this far apart along z, on a grid through
    // `gridOriginZ`, and copied to where the figure stands in between (0: made for
    // wherever it stands). Figures that move along z look almost alike a little apart.
    float gridStepZ = 0.0f;  // world units
    float gridOriginZ = 0.0f;
};

}  // namespace sg
