// Poses: how an animator's state moves the parts of a figure, so units visibly act.
#pragma once

#include <glm/mat4x4.hpp>

#include "platform/Model.h"

namespace sg {

class Animator;

enum class PoseKind { Idle, Walk, Attack, Death };

struct Pose {
    PoseKind kind = PoseKind::Idle;
    float phase = 0.0f;  // 0..1 through the cycle; a finished one-shot state stays at 1
};

// The pose an animator shows now. State names come from the scene, so they are
// matched by the words they contain ("walk", "attack", "death", ...).
[[nodiscard]] Pose GetPose(const Animator& animator);

// Where the figure's joints are, from its shapes.
struct Skeleton {
    float hipY = 0.0f;       // top of the legs
    float shoulderY = 0.0f;  // top of the arms
    float baseY = 0.0f;      // lowest point of the figure
    Vector3 rightShoulder{0.0f};
};
[[nodiscard]] Skeleton GetSkeleton(const Model& model);

// The local move of one shape in the figure's frame for a pose.
[[nodiscard]] glm::mat4 GetPartMatrix(const Pose& pose, const Skeleton& skeleton, const Shape& shape);

}  // namespace sg
