// SPDX-License-Identifier: MIT
// Procedural poses. Each motion is a few key-framed joint angles over its cycle; a
// blow's keys are laid out around its strike phase, so the weapon comes down (the
// string snaps, the rifle kicks) in the very step in which the rules deal the blow.
//
// Angles: an arm or leg swung forward by d degrees points d degrees forward from
// hanging; a positive lean tips the trunk (or the whole figure) forward.
#include "scene/Poses.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Animator.h"
#include "platform/SceneObject.h"

namespace sg {
namespace {

// One full turn in radians. The cyclic motions use whole multiples of it, so that a sine has the
// same value at phase 0 and at phase 1 and the loop shows no jump.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
// A positive turn about x carries up towards +z, which is forward, so a positive angle leans a
// trunk forward. It carries a hanging arm or leg backward, which is why limb angles are negated
// where the matrices are made.
const Vector3 kPitchAxis{1.0f, 0.0f, 0.0f};
const Vector3 kYawAxis{0.0f, 1.0f, 0.0f};
const Vector3 kRollAxis{0.0f, 0.0f, 1.0f};
const glm::mat4 kHidden = glm::scale(glm::mat4(1.0f), Vector3(0.0f));  // its faces have no area and are not drawn

// --- Key frames ---

enum class Ease { Smooth, In, Out };  // In: accelerates into the key, as a blow does

// A point of a Track. The ease of the first key has no effect, as no way leads to it.
struct Key {
    float at;
    float value;
    Ease ease = Ease::Smooth;  // of the way from the previous key to this one
};

// Each curve runs from 0 at t = 0 to 1 at t = 1, so a track has no jump at its keys. Halfway, In
// gives 0.25, Out 0.75 and Smooth 0.5.
float Shape01(float t, Ease ease) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::Smooth: return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

// The value of a track at `phase`; keys run in order from 0 to 1.
float Track(std::initializer_list<Key> keys, float phase) {
    // The list must hold at least one key. Before the first key and after the last the value is
    // held. With the keys {0, 0} and {0.5, 10}, phase 0.25 gives t = 0.5, hence 5 when smooth and
    // 2.5 with Ease::In.
    const Key* previous = keys.begin();
    if (phase <= previous->at) return previous->value;
    for (const Key* key = keys.begin() + 1; key != keys.end(); ++key) {
        if (phase <= key->at) {
            const float span = key->at - previous->at;
            const float t = span > 0.0f ? (phase - previous->at) / span : 1.0f;
            return previous->value + (key->value - previous->value) * Shape01(t, key->ease);
        }
        previous = key;
    }
    return previous->value;
}

// Key times of a blow: `Before(a)` lies a share a of the way from the cycle's start to
// the strike, `After(b)` a share b of the way from the strike to the cycle's end.
struct Blow {
    // A share of the cycle, held between 0.05 and 0.95 by GetRig so that there is time on both
    // sides of it. With 0.4, Before(0.5) is 0.2 and After(0.5) is 0.7.
    float strike;
    [[nodiscard]] float Before(float share) const { return strike * share; }
    [[nodiscard]] float After(float share) const { return strike + (1.0f - strike) * share; }
};

// The matrices act from right to left: the pivot is moved to the origin, the turn made, and the
// pivot moved back, so the pivot itself stays where it was.
glm::mat4 RotateAbout(Vector3 pivot, float degrees, Vector3 axis) {
    if (degrees == 0.0f) return glm::mat4(1.0f);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::rotate(m, glm::radians(degrees), axis);
    return glm::translate(m, -pivot);
}

// The pivot keeps its place, so scaling about a point on the ground leaves the figure standing on
// it.
glm::mat4 ScaleAbout(Vector3 pivot, Vector3 scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::scale(m, scale);
    return glm::translate(m, -pivot);
}

glm::mat4 Move(Vector3 by) { return glm::translate(glm::mat4(1.0f), by); }

// The offset is the centre of a shape and the size its full extent: a centre at 1.0 with a height
// of 0.4 has its top at 1.2 and its bottom at 0.8.
float Top(const Shape& shape) { return shape.offset.y + shape.size.y * 0.5f; }
float Bottom(const Shape& shape) { return shape.offset.y - shape.size.y * 0.5f; }

bool IsLeg(ShapePart part) { return part == ShapePart::LegLeft || part == ShapePart::LegRight; }
bool IsArm(ShapePart part) { return part == ShapePart::ArmLeft || part == ShapePart::ArmRight; }
// Parts that GetSkeleton leaves out of a figure's measures. A new kind of held part belongs here,
// or it would stretch the bounds and move the points about which a figure falls.
bool IsHeld(ShapePart part) {
    return part == ShapePart::Weapon || part == ShapePart::Offhand || part == ShapePart::String || part == ShapePart::Nock ||
           part == ShapePart::Ammo || part == ShapePart::Effect;
}

// --- The motions ---

struct Context {
    const Skeleton& skeleton;
    float phase;
    Blow blow;
    [[nodiscard]] float Height() const { return std::max(skeleton.topY - skeleton.baseY, 0.1f); }
    // Zero for a figure without legs, since GetSkeleton then puts the hip at the base; StrideDip
    // moves such a figure not at all.
    [[nodiscard]] float LegLength() const { return std::max(skeleton.hipY - skeleton.baseY, 0.0f); }
    [[nodiscard]] Vector3 Hip() const { return {0.0f, skeleton.hipY, 0.0f}; }
    // The front edge at ground level. A fall turned about it keeps that edge on the ground.
    [[nodiscard]] Vector3 FrontFoot() const { return {0.0f, skeleton.baseY, skeleton.frontZ}; }
    [[nodiscard]] Vector3 BackFoot() const { return {0.0f, skeleton.baseY, skeleton.backZ}; }
    [[nodiscard]] Vector3 Middle() const { return {0.0f, (skeleton.baseY + skeleton.topY) * 0.5f, 0.0f}; }
};

// Legs swung about the hip lift the feet; lowering the body keeps the forward foot down.
glm::mat4 StrideDip(const Context& c, float swingDegrees, float share) {
    // A leg of length L swung by d degrees reaches down only L * cos(d), so its foot hangs L * (1
    // - cos(d)) too high. At 28 degrees that is about 0.117 L, of which a share of 0.8 takes back
    // 0.094 L. The cosine ignores the sign, so the body dips twice in a cycle.
    const float dip = c.LegLength() * (1.0f - std::cos(glm::radians(swingDegrees))) * share;
    return Move({0.0f, -dip, 0.0f});
}

// The arms move in opposite directions, and the head's nod is shifted by one radian so that it
// does not peak together with the breath.
void Idle(Rig& rig, const Context& c) {
    const float breath = std::sin(c.phase * kTau);
    rig.torso = Move({0.0f, 0.012f * c.Height() * breath, 0.0f});
    rig.armLeftDegrees = 3.0f * breath;
    rig.armRightDegrees = -3.0f * breath;
    rig.head = RotateAbout({0.0f, c.skeleton.shoulderY, 0.0f}, 3.0f * std::sin(c.phase * kTau + 1.0f), kPitchAxis);
}

void Guard(Rig& rig, const Context& c) {
    // Idle assigns the arm angles, so it has to run before the raise is added. At the top of the
    // breath the right arm stands at -3 + 58 = 55 degrees and the left at 65.
    Idle(rig, c);
    rig.armRightDegrees += 58.0f;
    rig.armLeftDegrees += 62.0f;
}

// Serves both Walk and Run. A positive leg swing puts the left leg forward and the right one back,
// so the left arm takes the negative sign: each arm goes against the leg on its own side. At a
// walk the arms reach 28 * 0.8 = 22.4 degrees.
void Walk(Rig& rig, const Context& c, float swingDegrees, float leanDegrees, float armShare) {
    const float swing = swingDegrees * std::sin(c.phase * kTau);
    rig.legSwingDegrees = swing;
    rig.armLeftDegrees = -armShare * swing;
    rig.armRightDegrees = armShare * swing;
    rig.whole = StrideDip(c, swing, 0.8f);
    rig.torso = RotateAbout(c.Hip(), leanDegrees, kPitchAxis);
}

void Scuttle(Rig& rig, const Context& c) {
    // An angle other than zero here is what makes GetPartMatrix sweep the legs sideways. They make
    // two sweeps in a cycle, in time with the bob of the body.
    rig.legSweepDegrees = 24.0f;
    rig.legSweepRadians = 2.0f * kTau * c.phase;
    rig.whole = Move({0.0f, 0.02f * c.Height() * std::sin(2.0f * kTau * c.phase), 0.0f});
    rig.head = RotateAbout({0.0f, 0.0f, 0.0f}, 4.0f * std::sin(2.0f * kTau * c.phase), kYawAxis);
}

void Crawl(Rig& rig, const Context& c) {
    const float stretch = 0.09f * std::sin(c.phase * kTau);
    // The body thins as it lengthens: at the full stretch of 0.09 it is 1.09 long, 0.928 high and
    // 0.973 wide, which nearly keeps its volume. The pivot is the back edge on the ground, so the
    // front does the reaching.
    rig.whole = ScaleAbout({0.0f, c.skeleton.baseY, c.skeleton.backZ}, {1.0f - 0.3f * stretch, 1.0f - 0.8f * stretch, 1.0f + stretch});
    rig.head = RotateAbout({0.0f, c.skeleton.baseY, 0.0f}, 8.0f * std::sin(c.phase * kTau + 1.2f), kPitchAxis);
}

void Slither(Rig& rig, const Context& c) {
    const float wave = std::sin(c.phase * kTau);
    rig.legSwingDegrees = 26.0f * wave;
    rig.tailDegrees = 16.0f * std::sin(c.phase * kTau + 1.6f);
    rig.torso = RotateAbout({0.0f, 0.0f, 0.0f}, 5.0f * wave, kYawAxis);
    // The head is turned inside the torso's matrix about the same axis, so the angles add: 5 - 6
    // leaves it at -1 degree while the body winds beneath it.
    rig.head = RotateAbout({0.0f, 0.0f, 0.0f}, -6.0f * wave, kYawAxis);
}

void Lumber(Rig& rig, const Context& c) {
    const float wave = std::sin(c.phase * kTau);
    rig.legSwingDegrees = 18.0f * wave;
    rig.armLeftDegrees = -14.0f * wave;
    rig.armRightDegrees = 14.0f * wave;
    // The roll about the ground line comes first and the dip lowers the result, so the dip stays
    // vertical. The angle given to StrideDip must be the leg swing set above.
    rig.whole = StrideDip(c, 18.0f * wave, 0.8f) * RotateAbout({0.0f, c.skeleton.baseY, 0.0f}, 5.0f * wave, kRollAxis);
    rig.torso = RotateAbout(c.Hip(), 7.0f, kPitchAxis);
}

// The wind-up carries the arm past straight up (180 degrees) to 212, and Ease::In makes it fastest
// as it arrives at the strike. With a strike at 0.5 the keys lie at 0.275, 0.4, 0.5 and 0.65. Each
// track ends at the value it starts from, so blows can follow one another without a jump.
void Chop(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    rig.armRightDegrees = Track({{0.0f, 0.0f}, {b.Before(0.55f), 195.0f}, {b.Before(0.8f), 212.0f},
                                 {b.strike, 72.0f, Ease::In}, {b.After(0.3f), 66.0f}, {1.0f, 0.0f}}, p);
    rig.armLeftDegrees = Track({{0.0f, 0.0f}, {b.Before(0.8f), 35.0f}, {b.strike, -20.0f, Ease::In}, {1.0f, 0.0f}}, p);
    const float lean = Track({{0.0f, 0.0f}, {b.Before(0.8f), -10.0f}, {b.strike, 15.0f, Ease::In}, {b.After(0.4f), 8.0f}, {1.0f, 0.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis);
    rig.legSwingDegrees = Track({{0.0f, 0.0f}, {b.Before(0.8f), -6.0f}, {b.strike, 16.0f, Ease::In}, {b.After(0.5f), 10.0f}, {1.0f, 0.0f}}, p);
}

// A torch is held out in front, so the swing starts and ends there.
void Club(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    // The 58 degrees at both ends are also what Guard adds to the right arm and where Inspect
    // starts.
    rig.armRightDegrees = Track({{0.0f, 58.0f}, {b.Before(0.6f), 160.0f}, {b.Before(0.85f), 172.0f},
                                 {b.strike, 12.0f, Ease::In}, {b.After(0.3f), 10.0f}, {1.0f, 58.0f}}, p);
    rig.armLeftDegrees = Track({{0.0f, 0.0f}, {b.Before(0.85f), 25.0f}, {b.strike, -15.0f, Ease::In}, {1.0f, 0.0f}}, p);
    const float lean = Track({{0.0f, 0.0f}, {b.Before(0.85f), -7.0f}, {b.strike, 12.0f, Ease::In}, {1.0f, 0.0f}}, p);
    const float twist = Track({{0.0f, 0.0f}, {b.Before(0.85f), -14.0f}, {b.strike, 12.0f, Ease::In}, {1.0f, 0.0f}}, p);
    // The twist acts first, about the upright spine, and the lean tips the twisted trunk straight
    // ahead. In the other order the twist would swing the direction of the lean to one side.
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis) * RotateAbout(c.Hip(), twist, kYawAxis);
}

void Throw(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    rig.armRightDegrees = Track({{0.0f, 0.0f}, {b.Before(0.6f), 170.0f}, {b.Before(0.85f), 205.0f},
                                 {b.strike, 55.0f, Ease::In}, {b.After(0.35f), 35.0f}, {1.0f, 0.0f}}, p);
    rig.armLeftDegrees = Track({{0.0f, 0.0f}, {b.Before(0.85f), 60.0f}, {b.strike, -10.0f, Ease::In}, {1.0f, 0.0f}}, p);
    const float lean = Track({{0.0f, 0.0f}, {b.Before(0.85f), -9.0f}, {b.strike, 13.0f, Ease::In}, {1.0f, 0.0f}}, p);
    // The shoulders wind up the opposite way to those in Club, then whip through the middle to -14
    // degrees at the strike.
    const float twist = Track({{0.0f, 0.0f}, {b.Before(0.85f), 18.0f}, {b.strike, -14.0f, Ease::In}, {1.0f, 0.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis) * RotateAbout(c.Hip(), twist, kYawAxis);
    rig.ammoShown = p < b.strike;  // the blade leaves the hand with the blow
}

// The bow stays where the arrow leaves from; the left hand holds it up, the right
// draws the string back slowly and lets go at the strike.
void DrawBow(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    // Both arms take the same angle so that the hands stay at one height. The bow, when it is an
    // offhand part, follows the trunk alone and not these arms.
    const float raise = Track({{0.0f, 62.0f}, {b.Before(0.15f), 84.0f}, {b.strike, 84.0f}, {1.0f, 62.0f}}, p);
    rig.armLeftDegrees = raise;
    rig.armRightDegrees = raise;
    // Negative values pull back along z. Drawing starts once the arms are up, creeps from -0.34 to
    // -0.36 while aiming, and eases out to nothing after the strike.
    const float draw = Track({{0.0f, 0.0f}, {b.Before(0.15f), 0.0f}, {b.Before(0.92f), -0.34f}, {b.strike, -0.36f},
                              {b.After(0.35f), 0.0f, Ease::Out}, {1.0f, 0.0f}}, p);
    rig.armRightShift = {0.0f, 0.0f, draw};
    // The string gives way less than the hand: at the full draw of -0.36 it moves -0.288. The
    // nocked arrow takes the same shift, so the two stay together.
    rig.drawShift = {0.0f, 0.0f, draw * 0.8f};
    // The arrow appears as the draw begins and is gone at the strike itself, because the second
    // comparison is strict.
    rig.nockShown = p >= b.Before(0.15f) && p < b.strike;
    rig.torso = RotateAbout(c.Hip(), -3.0f, kPitchAxis);
}

// The rifle is held at the aim throughout (the muzzle flash appears at its muzzle);
// the shot kicks it back and up, and the shoulders with it.
void Shoot(Rig& rig, const Context& c, Vector3 grip) {
    const Blow& b = c.blow;
    const float p = c.phase;
    const float aim = Track({{0.0f, 0.0f}, {b.Before(0.6f), 1.0f}, {b.strike, 1.0f}, {b.After(0.6f), 1.0f}, {1.0f, 0.0f}}, p);
    // The recoil is zero until the strike and peaks shortly after it. With a strike at 0.5 the
    // peak is at 0.54 and the gun is back at rest by 0.725.
    const float kick = Track({{0.0f, 0.0f}, {b.strike, 0.0f}, {b.After(0.08f), 1.0f, Ease::Out}, {b.After(0.45f), 0.0f}, {1.0f, 0.0f}}, p);
    // Makes GetPartMatrix use the matrix below. Otherwise the rifle would swing with the right
    // arm, as other weapons do.
    rig.weaponOwnWay = true;
    // At full kick the gun turns 14 degrees muzzle up about the grip, then shifts back by 0.16 and
    // up by 0.04. The torso's own 7 degrees come on top, since the weapon is placed within the
    // trunk.
    rig.weapon = Move({0.0f, 0.04f * kick, -0.16f * kick}) * RotateAbout(grip, -14.0f * kick, kPitchAxis);
    rig.armRightDegrees = 58.0f - 10.0f * kick;
    rig.armLeftDegrees = 62.0f + 8.0f * aim;
    rig.torso = RotateAbout(c.Hip(), -7.0f * kick, kPitchAxis);
    rig.head = RotateAbout({0.0f, c.skeleton.shoulderY, 0.0f}, 10.0f * aim, kPitchAxis);
}

void Work(Rig& rig, const Context& c) {
    const float p = c.phase;
    // The key times are fixed, as no blow is dealt; the strike phase has no influence here. The
    // bend is held from 0.3 to 0.7 while the arms reach down twice, at 0.4 and 0.6.
    const float bend = Track({{0.0f, 0.0f}, {0.3f, 38.0f}, {0.7f, 38.0f}, {1.0f, 0.0f}}, p);
    const float reach = Track({{0.0f, 0.0f}, {0.3f, 50.0f}, {0.4f, 72.0f}, {0.5f, 45.0f}, {0.6f, 72.0f}, {0.7f, 50.0f}, {1.0f, 0.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), bend, kPitchAxis);
    rig.armLeftDegrees = reach;
    rig.armRightDegrees = reach * 0.7f;
    // Takes back part of the trunk's bend: at 38 degrees the head is turned by -15.2 and ends 22.8
    // degrees forward.
    rig.head = RotateAbout({0.0f, c.skeleton.shoulderY, 0.0f}, -0.4f * bend, kPitchAxis);
}

// Leaning in over the barrel, the torch comes down to its fuse at the strike.
void Inspect(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    // The lean is held across the strike, from Before(0.6) to After(0.6), so that the arm alone
    // makes the two touches at -10 degrees.
    const float lean = Track({{0.0f, 0.0f}, {b.Before(0.6f), 28.0f}, {b.After(0.6f), 28.0f}, {1.0f, 0.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis);
    rig.armRightDegrees = Track({{0.0f, 58.0f}, {b.Before(0.6f), 12.0f}, {b.strike, -10.0f, Ease::In}, {b.After(0.25f), 0.0f},
                                 {b.After(0.5f), -10.0f}, {1.0f, 58.0f}}, p);
    rig.armLeftDegrees = 0.5f * lean;
}

void Lunge(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    const float reach = c.skeleton.frontZ - c.skeleton.backZ;
    // Shares of the figure's length from back to front, so large and small creatures dart in
    // proportion. One 2 units long draws back 0.24 and lands 0.56 ahead at the strike.
    const float dart = Track({{0.0f, 0.0f}, {b.Before(0.7f), -0.12f}, {b.strike, 0.28f, Ease::In}, {b.After(0.25f), 0.22f}, {1.0f, 0.0f}}, p);
    rig.whole = Move({0.0f, 0.0f, dart * reach});
    const float bite = Track({{0.0f, 0.0f}, {b.Before(0.7f), -14.0f}, {b.strike, 22.0f, Ease::In}, {b.After(0.3f), 8.0f}, {1.0f, 0.0f}}, p);
    // The neck is taken to lie at hip height, 40 percent of the way to the front edge; the bite
    // turns the head about that point.
    rig.head = RotateAbout({0.0f, c.skeleton.hipY, c.skeleton.frontZ * 0.4f}, bite, kPitchAxis);
    rig.legSweepDegrees = 10.0f;
    rig.legSweepRadians = kTau * p;
}

void Rear(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    // Negative angles lift the front. The figure stands highest just before the strike and comes
    // down slightly past level in it, with the back edge on the ground throughout.
    const float rise = Track({{0.0f, 0.0f}, {b.Before(0.8f), -32.0f}, {b.strike, 7.0f, Ease::In}, {b.After(0.2f), 0.0f}, {1.0f, 0.0f}}, p);
    rig.whole = RotateAbout(c.BackFoot(), rise, kPitchAxis);
    // Counters part of the rise so that the head keeps facing ahead: at -32 degrees it turns by
    // 12.8 and is left at -19.2.
    rig.head = RotateAbout({0.0f, c.skeleton.hipY, c.skeleton.frontZ * 0.4f}, -0.4f * rise, kPitchAxis);
    rig.legSwingDegrees = 0.6f * rise;
}

void Punch(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    rig.armRightDegrees = Track({{0.0f, 0.0f}, {b.Before(0.7f), -45.0f}, {b.strike, 100.0f, Ease::In}, {b.After(0.3f), 80.0f}, {1.0f, 0.0f}}, p);
    rig.armLeftDegrees = Track({{0.0f, 0.0f}, {b.Before(0.7f), 30.0f}, {b.strike, -20.0f, Ease::In}, {1.0f, 0.0f}}, p);
    const float twist = Track({{0.0f, 0.0f}, {b.Before(0.7f), 16.0f}, {b.strike, -16.0f, Ease::In}, {1.0f, 0.0f}}, p);
    // The lean starts and ends at the 7 degrees that Lumber holds, so going from one motion to the
    // other does not jerk the trunk.
    const float lean = Track({{0.0f, 7.0f}, {b.strike, 16.0f, Ease::In}, {1.0f, 7.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis) * RotateAbout(c.Hip(), twist, kYawAxis);
}

void Smash(Rig& rig, const Context& c) {
    const Blow& b = c.blow;
    const float p = c.phase;
    const float arms = Track({{0.0f, 0.0f}, {b.Before(0.7f), 172.0f}, {b.strike, 55.0f, Ease::In}, {b.After(0.3f), 50.0f}, {1.0f, 0.0f}}, p);
    rig.armLeftDegrees = arms;
    rig.armRightDegrees = arms;
    const float lean = Track({{0.0f, 7.0f}, {b.Before(0.7f), -8.0f}, {b.strike, 20.0f, Ease::In}, {b.After(0.3f), 15.0f}, {1.0f, 7.0f}}, p);
    rig.torso = RotateAbout(c.Hip(), lean, kPitchAxis);
    // Shares of the height, applied to the whole figure, legs included. A figure 2 units tall
    // rises by 0.1 with the arms and drops by 0.24 at the strike.
    const float squat = Track({{0.0f, 0.0f}, {b.Before(0.7f), 0.05f}, {b.strike, -0.12f, Ease::In}, {1.0f, 0.0f}}, p);
    rig.whole = Move({0.0f, squat * c.Height(), 0.0f});
}

void FallForward(Rig& rig, const Context& c) {
    const float p = c.phase;
    // A small start backward, the fall, one bounce to 78 degrees, then rest. The track ends at 88
    // and not at 0: the figure stays down at phase 1, so repeating the cycle would make it spring
    // up.
    const float fall = Track({{0.0f, 0.0f}, {0.12f, -6.0f}, {0.6f, 88.0f, Ease::In}, {0.7f, 78.0f}, {0.8f, 88.0f, Ease::In}, {1.0f, 88.0f}}, p);
    rig.whole = RotateAbout(c.FrontFoot(), fall, kPitchAxis);
    const float fling = Track({{0.0f, 0.0f}, {0.5f, 150.0f}, {1.0f, 160.0f}}, p);
    rig.armLeftDegrees = fling;
    rig.armRightDegrees = fling * 0.85f;
}

// The mirror of FallForward: the signs of the fall are reversed and the pivot is the back edge, on
// the side to which the figure goes down.
void FallBackward(Rig& rig, const Context& c) {
    const float p = c.phase;
    const float fall = Track({{0.0f, 0.0f}, {0.12f, 6.0f}, {0.6f, -88.0f, Ease::In}, {0.7f, -78.0f}, {0.8f, -88.0f, Ease::In}, {1.0f, -88.0f}}, p);
    rig.whole = RotateAbout(c.BackFoot(), fall, kPitchAxis);
    const float fling = Track({{0.0f, 0.0f}, {0.5f, 130.0f}, {1.0f, 150.0f}}, p);
    rig.armLeftDegrees = fling;
    rig.armRightDegrees = fling;
    rig.legSwingDegrees = Track({{0.0f, 0.0f}, {0.4f, 20.0f}, {1.0f, 10.0f}}, p);
}

void StumbleBack(Rig& rig, const Context& c) {
    const float p = c.phase;
    const float step = Track({{0.0f, 0.0f}, {0.35f, -0.45f, Ease::Out}, {1.0f, -0.45f}}, p);
    const float fall = Track({{0.0f, 0.0f}, {0.3f, 10.0f}, {0.75f, -86.0f, Ease::In}, {0.85f, -76.0f}, {0.92f, -86.0f, Ease::In}, {1.0f, -86.0f}}, p);
    const float turn = Track({{0.0f, 0.0f}, {0.75f, 30.0f}, {1.0f, 30.0f}}, p);
    // Read from right to left: the figure turns about its own upright axis, tips over its back
    // edge, and is then carried back by the step. Turning it after the fall would swing the lying
    // body round on the ground instead.
    rig.whole = Move({0.0f, 0.0f, step}) * RotateAbout(c.BackFoot(), fall, kPitchAxis) * RotateAbout({0.0f, 0.0f, 0.0f}, turn, kYawAxis);
    rig.armLeftDegrees = Track({{0.0f, 0.0f}, {0.3f, 90.0f}, {0.7f, 140.0f}, {1.0f, 140.0f}}, p);
    rig.armRightDegrees = Track({{0.0f, 0.0f}, {0.3f, 40.0f}, {0.7f, 110.0f}, {1.0f, 110.0f}}, p);
    rig.legSwingDegrees = Track({{0.0f, 0.0f}, {0.2f, -25.0f}, {0.35f, 0.0f}, {1.0f, 12.0f}}, p);
}

void RollOver(Rig& rig, const Context& c) {
    const float p = c.phase;
    const float roll = Track({{0.0f, 0.0f}, {0.15f, -14.0f}, {0.7f, 180.0f}, {1.0f, 180.0f}}, p);
    // Half a turn about the middle of the height puts the top where the base was, so the creature
    // ends on its back at ground level without being lowered.
    rig.whole = RotateAbout(c.Middle(), roll, kRollAxis);
    // The legs thrash widest at 0.3 and weaken to 8 degrees. They stop because the phase stops,
    // not because the angle reaches zero.
    rig.legSweepDegrees = Track({{0.0f, 0.0f}, {0.3f, 30.0f}, {1.0f, 8.0f}}, p);
    rig.legSweepRadians = 3.0f * kTau * p;
}

void Flatten(Rig& rig, const Context& c) {
    const float squash = Track({{0.0f, 0.0f}, {0.8f, 1.0f, Ease::Out}, {1.0f, 1.0f}}, c.phase);
    // At the end the height is 0.32 of what it was, the width 1.18 and the depth 1.12. Scaling
    // about the base keeps the remains on the ground.
    rig.whole = ScaleAbout({0.0f, c.skeleton.baseY, 0.0f}, {1.0f + 0.18f * squash, 1.0f - 0.68f * squash, 1.0f + 0.12f * squash});
}

void Burst(Rig& rig, const Context& c) {
    const float p = c.phase;
    const float size = Track({{0.0f, 0.35f}, {0.08f, 1.1f, Ease::Out}, {0.2f, 0.95f}, {0.7f, 1.0f}, {1.0f, 0.55f}}, p);
    // Six ripples of 4 percent in a cycle. The size is multiplied by this in width and depth but
    // divided by it in height, so the cloud swells sideways as it sinks.
    const float roil = 1.0f + 0.04f * std::sin(6.0f * kTau * p);
    rig.whole = ScaleAbout({0.0f, c.skeleton.baseY, 0.0f}, {size * roil, size / roil, size * roil});
}

// Tells GetRig when wings must stop. A new motion for dying has to be listed here, or the wings go
// on beating.
bool IsDeath(Motion motion) {
    return motion == Motion::FallForward || motion == Motion::FallBackward || motion == Motion::StumbleBack ||
           motion == Motion::RollOver || motion == Motion::Flatten;
}

glm::mat4 ArmMatrix(const Rig& rig, Vector3 shoulder, bool left) {
    const Vector3 shift = left ? rig.armLeftShift : rig.armRightShift;
    // The arm turns about the shoulder first and is shifted afterwards, so the shift runs along
    // the trunk's axes and not along the raised arm.
    return Move(shift) * RotateAbout(shoulder, -(left ? rig.armLeftDegrees : rig.armRightDegrees), kPitchAxis);
}

// A shape centred at exactly 0 counts as being on the positive side.
float SideOf(const Shape& shape) { return shape.offset.x < 0.0f ? -1.0f : 1.0f; }

// A shape's inner end along x: where a leg or wing meets the body.
Vector3 InnerEnd(const Shape& shape) {
    // Half the width back towards the middle: a shape 0.4 wide centred at 0.5 meets the body at
    // 0.3, and its mirror image at -0.3.
    return {shape.offset.x - SideOf(shape) * shape.size.x * 0.5f, shape.offset.y, shape.offset.z};
}

}  // namespace

const StatePose* PoseTable::Find(std::string_view state) const {
    // The first entry with the name wins. The pointer leads into the table's own list, so it is
    // good only until that list changes; an unknown state gives null.
    for (const StatePose& entry : poses)
        if (entry.state == state) return &entry;
    return nullptr;
}

// Measures the unposed shapes once, from which GetRig takes its pivots and proportions and
// GetPartMatrix its joints. Both must be given the same skeleton, or the parts would turn about
// other points than the motion assumes.
Skeleton GetSkeleton(const std::vector<Shape>& shapes) {
    Skeleton skeleton;
    bool any = false, hasLegs = false, hasArms = false;
    for (const Shape& shape : shapes) {
        if (IsHeld(PartOf(shape))) continue;  // a figure falls over its own feet, not the tip of its torch
        const float front = shape.offset.z + shape.size.z * 0.5f;
        const float back = shape.offset.z - shape.size.z * 0.5f;
        // The first shape that counts sets the bounds outright, so that the defaults of Skeleton
        // do not enter into the minimum and maximum.
        if (!any) {
            skeleton.baseY = Bottom(shape);
            skeleton.topY = Top(shape);
            skeleton.frontZ = front;
            skeleton.backZ = back;
            any = true;
        }
        skeleton.baseY = std::min(skeleton.baseY, Bottom(shape));
        skeleton.topY = std::max(skeleton.topY, Top(shape));
        skeleton.frontZ = std::max(skeleton.frontZ, front);
        skeleton.backZ = std::min(skeleton.backZ, back);
        if (IsLeg(PartOf(shape))) {
            // The highest top of any leg is the hip. The first leg replaces the default instead of
            // being compared with it.
            skeleton.hipY = hasLegs ? std::max(skeleton.hipY, Top(shape)) : Top(shape);
            hasLegs = true;
        }
        if (IsArm(PartOf(shape))) {
            skeleton.shoulderY = hasArms ? std::max(skeleton.shoulderY, Top(shape)) : Top(shape);
            hasArms = true;
        }
    }
    // With the hip at the base, the body shapes lie above it and bend with the torso, and
    // LegLength is zero.
    if (!hasLegs) skeleton.hipY = skeleton.baseY;
    // A guess in proportion for figures without arms: from a base of 0 to a top of 2 the shoulders
    // are at 1.4. Heads turn about this height in several motions.
    if (!hasArms) skeleton.shoulderY = skeleton.baseY + (skeleton.topY - skeleton.baseY) * 0.7f;
    return skeleton;
}

Rig GetRig(const Pose& pose, const Skeleton& skeleton) {
    Rig rig;
    // A phase outside 0 to 1 is held at the nearer end. A strike phase of 0 becomes 0.05, which
    // keeps the keys before the blow from falling together.
    const Context c{skeleton, std::clamp(pose.phase, 0.0f, 1.0f), Blow{std::clamp(pose.strikePhase, 0.05f, 0.95f)}};
    // The grip of a long gun: at the shoulder, where the stock rests.
    const Vector3 grip{0.0f, skeleton.shoulderY - 0.1f, 0.2f};
    switch (pose.motion) {
        // Leaves the rig at its defaults, wings included.
        case Motion::Still: break;
        case Motion::Idle: Idle(rig, c); break;
        case Motion::Guard: Guard(rig, c); break;
        case Motion::Walk: Walk(rig, c, 28.0f, 3.0f, 0.8f); break;
        // The same motion as Walk with a longer swing, a deeper lean and arms that swing further
        // than the legs, up to 40 * 1.1 = 44 degrees.
        case Motion::Run: Walk(rig, c, 40.0f, 13.0f, 1.1f); break;
        case Motion::Scuttle: Scuttle(rig, c); break;
        case Motion::Crawl: Crawl(rig, c); break;
        case Motion::Slither: Slither(rig, c); break;
        case Motion::Lumber: Lumber(rig, c); break;
        case Motion::Chop: Chop(rig, c); break;
        case Motion::DrawBow: DrawBow(rig, c); break;
        case Motion::Throw: Throw(rig, c); break;
        case Motion::Shoot: Shoot(rig, c, grip); break;
        case Motion::Club: Club(rig, c); break;
        case Motion::Work: Work(rig, c); break;
        case Motion::Inspect: Inspect(rig, c); break;
        case Motion::Lunge: Lunge(rig, c); break;
        case Motion::Rear: Rear(rig, c); break;
        case Motion::Punch: Punch(rig, c); break;
        case Motion::Smash: Smash(rig, c); break;
        case Motion::FallForward: FallForward(rig, c); break;
        case Motion::FallBackward: FallBackward(rig, c); break;
        case Motion::StumbleBack: StumbleBack(rig, c); break;
        case Motion::RollOver: RollOver(rig, c); break;
        case Motion::Flatten: Flatten(rig, c); break;
        case Motion::Burst: Burst(rig, c); break;
    }
    // Wings buzz whatever the creature does, until it dies.
    if (pose.motion != Motion::Still && pose.motion != Motion::Burst && !IsDeath(pose.motion)) rig.wingDegrees = 28.0f * std::sin(4.0f * kTau * c.phase);
    return rig;
}

// Each part gets its own turn first, then the torso's where it hangs on the trunk, then the whole
// figure's. The shape's offset is used unposed, since every pivot is given in the figure's resting
// coordinates.
glm::mat4 GetPartMatrix(const Rig& rig, const Skeleton& skeleton, const Shape& shape) {
    const glm::mat4 upper = rig.whole * rig.torso;
    switch (PartOf(shape)) {
        case ShapePart::Body:
            // A skirt or coat tails hang from the hips and stay with them when the trunk bends.
            return shape.offset.y < skeleton.hipY ? rig.whole : upper;
        case ShapePart::Effect: return upper;
        case ShapePart::Head: return upper * rig.head;
        case ShapePart::ArmLeft:
        case ShapePart::ArmRight: {
            const bool left = PartOf(shape) == ShapePart::ArmLeft;
            // The height of the joint comes from the skeleton, but its x and z from the arm
            // itself, so each arm turns beneath its own shoulder.
            return upper * ArmMatrix(rig, {shape.offset.x, skeleton.shoulderY, shape.offset.z}, left);
        }
        case ShapePart::Weapon:
        case ShapePart::Ammo: {
            // A hidden part still gets a matrix, so the list stays in step with the shapes.
            if (PartOf(shape) == ShapePart::Ammo && !rig.ammoShown) return kHidden;
            if (rig.weaponOwnWay) return upper * rig.weapon;
            // Weapon and ammo follow the right arm's angle and shift, turning at shoulder height
            // in the plane z = 0, whatever their own offset forward.
            return upper * ArmMatrix(rig, {shape.offset.x, skeleton.shoulderY, 0.0f}, false);
        }
        case ShapePart::Offhand: return upper;
        case ShapePart::String: return upper * Move(rig.drawShift);
        case ShapePart::Nock: return rig.nockShown ? upper * Move(rig.drawShift) : kHidden;
        case ShapePart::LegLeft:
        case ShapePart::LegRight: {
            const bool left = PartOf(shape) == ShapePart::LegLeft;
            // The sides take opposite signs, so one leg goes forward as the other goes back.
            glm::mat4 leg = RotateAbout({shape.offset.x, skeleton.hipY, shape.offset.z},
                                        left ? -rig.legSwingDegrees : rig.legSwingDegrees, kPitchAxis);
            if (rig.legSweepDegrees != 0.0f) {
                // Neighbouring legs and the two sides step in turn.
                const float turn = rig.legSweepRadians + shape.offset.z * 4.0f + (left ? 0.0f : std::numbers::pi_v<float>);
                // The swing comes first, then the sideways sweep about the end at the body. Legs
                // 0.5 apart along z are 2 radians apart in the sweep, and the other side is half a
                // turn behind.
                leg = RotateAbout(InnerEnd(shape), rig.legSweepDegrees * std::sin(turn), kYawAxis) * leg;
            }
            // The torso is left out, so the feet stay in place when the trunk leans.
            return rig.whole * leg;
        }
        // The sign of the side mirrors the angle: a positive one lifts the outer ends of both
        // wings together.
        case ShapePart::Wing: return upper * RotateAbout(InnerEnd(shape), rig.wingDegrees * SideOf(shape), kRollAxis);
        // The tail turns at its own height, about a point 30 percent of the way from the middle to
        // the back edge.
        case ShapePart::Tail: return upper * RotateAbout({0.0f, shape.offset.y, skeleton.backZ * 0.3f}, rig.tailDegrees, kYawAxis);
    }
    // Reached only by a part value that no case names; it then moves with the trunk.
    return upper;
}

namespace {

// The float's bits, as std::bit_cast gives them (which the browser build's standard
// library lacks).
std::uint32_t BitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The pose of the figure's current state as its table names it: a state it does not
// name stands still.
Pose PoseOf(const SceneObject& figure, const Animator& animator) {
    // The phase keeps its default here, and the callers that need one set it afterwards. A figure
    // without a table gets the same default motion as one whose state is not in the table.
    Pose pose;
    const PoseTable* table = figure.Get<PoseTable>();
    if (const StatePose* entry = table ? table->Find(animator.CurrentState().name) : nullptr) {
        pose.motion = entry->motion;
        pose.strikePhase = entry->strikePhase;
    }
    return pose;
}

// Holds no state, so one constant object can serve every figure.
class ScenePoser final : public FigurePoser {
public:
    [[nodiscard]] std::uint64_t GetPoseKey(const SceneObject& figure, const Animator& animator) const override {
        const Pose pose = PoseOf(figure, animator);
        // The motion fills the upper 32 bits and the exact bits of the strike phase the lower
        // ones. States that share both get the same key and pose alike for the same model and
        // phase, which is why the phase itself is left out.
        return static_cast<std::uint64_t>(pose.motion) << 32 | BitsOf(pose.strikePhase);
    }

    void PoseShapes(const SceneObject& figure, const Model& model, const Animator& animator, float phase,
                    std::vector<glm::mat4>& shapeMatrices) const override {
        Pose pose = PoseOf(figure, animator);
        pose.phase = phase;
        const Skeleton skeleton = GetSkeleton(model.shapes);
        const Rig rig = GetRig(pose, skeleton);
        // The caller's vector is emptied and refilled with one matrix for each shape, in the order
        // of model.shapes, so an index means the same shape in both.
        shapeMatrices.clear();
        for (const Shape& shape : model.shapes) shapeMatrices.push_back(GetPartMatrix(rig, skeleton, shape));
    }
};

}  // namespace

const FigurePoser& GetScenePoser() {
    // Made on the first call and kept until the program ends, so the pointer that
    // GetSceneFigureStyle hands out stays valid.
    static const ScenePoser poser;
    return poser;
}

}  // namespace sg
