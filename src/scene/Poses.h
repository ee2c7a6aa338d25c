// SPDX-License-Identifier: MIT
// Poses: how an animator's state moves the parts of a figure, so units visibly act.
// The renderer asks through the engine's FigurePoser; the figures' tables of poses ride
// on their objects in a PoseTable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/Component.h"
#include "platform/FigurePoser.h"
#include "platform/Model.h"

namespace sg {

// Which part of a figure a shape is, so poses can move it. A weapon goes with the
// right arm; an offhand piece (a bow) is held steady before the body; the string and
// the nocked arrow go back with an archer's draw, and the arrow is seen only while it
// is drawn; ammunition (a knife to throw) is in the right hand until it is thrown; an
// effect (a flame, a flash) moves with the body and glows.
enum class ShapePart : std::uint8_t {
    Body,
    Head,
    ArmLeft,
    ArmRight,
    LegLeft,
    LegRight,
    Weapon,
    Offhand,
    String,
    Nock,
    Ammo,
    Wing,
    Tail,
    Effect,
};

[[nodiscard]] constexpr ShapePart PartOf(const Shape& shape) noexcept { return static_cast<ShapePart>(shape.part); }
// A shape that is `part` of its figure; an effect glows.
[[nodiscard]] inline Shape MakeShape(ShapeKind kind, Vector3 offset, Vector3 size, Color color,
                                     ShapePart part = ShapePart::Body) {
    Shape shape{kind, offset, size, color, static_cast<std::uint8_t>(part)};
    shape.glows = part == ShapePart::Effect;
    return shape;
}

// How a figure moves in one state. People stand, walk, run, chop, draw a bow, throw,
// shoot, club, work and inspect; creatures scuttle, crawl, slither, lumber, lunge, rear,
// punch and smash; anyone can fall.
enum class Motion {
    Still,
    Idle,
    Guard,      // idle, both hands held forward on a long weapon
    Walk,
    Run,
    Scuttle,    // many-legged: legs sweep, wings buzz
    Crawl,      // a slug's stretch and squash
    Slither,    // four legs and a swaying tail
    Lumber,     // a heavy two-legged walk
    Chop,       // an overhead blow with the right arm
    DrawBow,    // draw, hold, release at the strike
    Throw,      // an overhand throw
    Shoot,      // aim, then the recoil at the strike
    Club,       // a swinging blow, lower than a chop
    Work,       // bending down to gather
    Inspect,    // leaning in, the right hand reaching down at the strike
    Lunge,      // the whole body darts forward
    Rear,       // the front rises and slams down
    Punch,      // the right arm drives forward
    Smash,      // both arms come down together
    FallForward,
    FallBackward,
    StumbleBack,  // a step back, then down on the back, half turned
    RollOver,     // onto the back, legs up
    Flatten,
    Burst,        // a blast: swells at once, roils, then sinks away
};

// One animator state of a figure: its motion, and for a blow the point of the cycle at
// which it lands (the rules deal it there).
struct StatePose {
    std::string state;
    Motion motion = Motion::Still;
    float strikePhase = 0.5f;
};

// The poses of a figure, by its animator's state names; a state the table does not
// name stands still.
class PoseTable final : public Behaviour<PoseTable> {
public:
    std::vector<StatePose> poses;

    [[nodiscard]] const StatePose* Find(std::string_view state) const;
};

struct Pose {
    Motion motion = Motion::Still;
    float phase = 0.0f;        // 0..1 through the cycle; a finished one-shot state stays at 1
    float strikePhase = 0.5f;  // where a blow lands
};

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

// The poser the renderer asks: the pose of the figure's state in its PoseTable.
[[nodiscard]] const FigurePoser& GetScenePoser();

}  // namespace sg
