// What a 3D object looks like: a few coloured shapes in the object's own frame, and
// how those shapes move in each state of the object's animator.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

enum class ShapeKind { Box, Cylinder, Sphere, Cone };

// Which part of a figure a shape is, so poses can move it. A weapon goes with the
// right arm; an offhand piece (a bow) is held steady before the body; the string and
// the nocked arrow go back with an archer's draw, and the arrow is seen only while it
// is drawn; ammunition (a knife to throw) is in the right hand until it is thrown.
enum class ShapePart {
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

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 offset{0.0f};  // centre, in the object's frame
    Vector3 size{1.0f};    // full extents (diameter for round shapes)
    Color color;
    ShapePart part = ShapePart::Body;
    float pitchDegrees = 0.0f;  // tipped about its own x axis: a slanted blade or barrel
};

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

class Model final : public EngineComponent<Model> {
public:
    std::vector<Shape> shapes;
    std::vector<StatePose> poses;  // by the animator's state names; others stand still
};

}  // namespace sg
