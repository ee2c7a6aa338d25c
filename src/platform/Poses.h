// Poses: how an animator's state moves the parts of a figure, so units visibly act.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/Model.h"

namespace sg {

class Animator;

struct Pose {
    Motion motion = Motion::Still;
    float phase = 0.0f;        // 0..1 through the cycle; a finished one-shot state stays at 1
    float strikePhase = 0.5f;  // where a blow lands
};

// The pose an animator shows now, looked up by the state's exact name in the model's
// table of poses; a state the table does not name stands still.
[[nodiscard]] Pose GetPose(const Animator& animator, const Model& model);

// Where the figure's joints are, from its shapes.
struct Skeleton {
    float baseY = 0.0f;      // lowest point of the figure
    float topY = 0.0f;
    float hipY = 0.0f;       // top of the legs
    float shoulderY = 0.0f;  // top of the arms
    float frontZ = 0.0f;     // extent along the figure's own forward axis
    float backZ = 0.0f;
};
[[nodiscard]] Skeleton GetSkeleton(const std::vector<Shape>& shapes);

// The joint angles and offsets of one pose, worked out once per figure.
struct Rig {
    glm::mat4 whole{1.0f};  // everything: falls, lunges, rolls
    glm::mat4 torso{1.0f};  // trunk, head and arms, about the hip
    glm::mat4 head{1.0f};   // the head on top of the trunk
    float armLeftDegrees = 0.0f;  // forward from hanging
    float armRightDegrees = 0.0f;
    Vector3 armLeftShift{0.0f};
    Vector3 armRightShift{0.0f};  // the drawing hand of an archer
    bool weaponOwnWay = false;    // the weapon follows `weapon` instead of the right arm
    glm::mat4 weapon{1.0f};
    Vector3 drawShift{0.0f};      // of a bow's string and nocked arrow
    bool nockShown = false;
    bool ammoShown = true;
    float legSwingDegrees = 0.0f;  // left leg forward, right leg back
    float legSweepDegrees = 0.0f;  // many legs, about the vertical
    float legSweepRadians = 0.0f;  // where the sweep is in its cycle
    float wingDegrees = 0.0f;
    float tailDegrees = 0.0f;
};
[[nodiscard]] Rig GetRig(const Pose& pose, const Skeleton& skeleton);

// The local move of one shape in the figure's frame.
[[nodiscard]] glm::mat4 GetPartMatrix(const Rig& rig, const Skeleton& skeleton, const Shape& shape);

}  // namespace sg
