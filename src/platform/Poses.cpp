// Procedural poses: walk bob and leg swing, attack swing, death lean.
#include "platform/sdl/Poses.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Animator.h"

namespace sg {
namespace {

// Turns an animator's current state into a transform for each shape of a figure. GetPose picks a
// kind of movement from words in the state's name and a phase within the cycle, GetSkeleton reads
// joint heights off the shapes, and GetPartMatrix combines both for one shape at a time. Nothing
// is kept between calls, so the same inputs give the same matrix.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kWalkSwingDegrees = 28.0f;    // legs and arms about the hip and shoulder
constexpr float kWalkBobShare = 0.04f;        // of the figure's height, twice per stride
constexpr float kAttackSwingDegrees = 75.0f;  // the weapon arm, raised then struck down
constexpr float kDeathLeanDegrees = 80.0f;    // backwards, onto the ground
constexpr float kDeathLeanShare = 0.5f;       // of the death clip spent falling
constexpr float kIdleBreathShare = 0.01f;

struct NameRule {
    std::string_view word;
    PoseKind kind;
};
// The first rule whose word is in the state's name wins.
constexpr std::array<NameRule, 12> kNameRules{{
    {"death", PoseKind::Death},  {"die", PoseKind::Death},     {"dead", PoseKind::Death},
    {"attack", PoseKind::Attack}, {"hit", PoseKind::Attack},   {"fire", PoseKind::Attack},
    {"shoot", PoseKind::Attack}, {"throw", PoseKind::Attack},  {"work", PoseKind::Attack},
    {"walk", PoseKind::Walk},    {"run", PoseKind::Walk},      {"move", PoseKind::Walk},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The last factor acts first: the pivot is moved to the origin, the turn is made there, and the
// pivot is moved back, so a joint stays where it is.
glm::mat4 RotateAbout(Vector3 pivot, float degrees, Vector3 axis) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot);
    m = glm::rotate(m, glm::radians(degrees), axis);
    return glm::translate(m, -pivot);
}

// A shape's offset is its centre and its size the full extent, so the ends lie half a size away.
float Top(const Shape& shape) { return shape.offset.y + shape.size.y * 0.5f; }
float Bottom(const Shape& shape) { return shape.offset.y - shape.size.y * 0.5f; }

}  // namespace

Pose GetPose(const Animator& animator) {
    const AnimatorStateInfo state = animator.CurrentState();
    const std::string name = Lower(state.name);
    Pose pose;
    // The order of the rules matters: a name holding both "attack" and "run" is an attack, because
    // the attack words come first.
    for (const NameRule& rule : kNameRules)
        if (name.find(rule.word) != std::string::npos) {
            pose.kind = rule.kind;
            break;
        }
    // A state not found in the animator's list is treated as looping.
    bool loop = true;
    for (const AnimationState& s : animator.states)
        if (s.name == state.name) loop = s.loop;
    // A one-shot state is clamped instead of wrapped, so a finished death stays at phase 1 and the
    // figure remains on the ground.
    pose.phase = loop ? state.Phase() : std::clamp(state.normalizedTime, 0.0f, 1.0f);
    return pose;
}

Skeleton GetSkeleton(const Model& model) {
    Skeleton skeleton;
    bool hasLegs = false, hasArms = false, any = false;
    float top = 0.0f;
    for (const Shape& shape : model.shapes) {
        // The first shape sets both extremes; otherwise a figure wholly above zero would keep a
        // base of 0.
        if (!any || Bottom(shape) < skeleton.baseY) skeleton.baseY = Bottom(shape);
        if (!any || Top(shape) > top) top = Top(shape);
        any = true;
        if (shape.part == ShapePart::LegLeft || shape.part == ShapePart::LegRight) {
            // The hip is the top of the higher leg; the shoulder below follows the same rule for
            // arms.
            skeleton.hipY = hasLegs ? std::max(skeleton.hipY, Top(shape)) : Top(shape);
            hasLegs = true;
        }
        if (shape.part == ShapePart::ArmLeft || shape.part == ShapePart::ArmRight) {
            skeleton.shoulderY = hasArms ? std::max(skeleton.shoulderY, Top(shape)) : Top(shape);
            hasArms = true;
        }
        if (shape.part == ShapePart::ArmRight)
            skeleton.rightShoulder = {shape.offset.x, Top(shape), shape.offset.z};
    }
    if (!hasLegs) skeleton.hipY = skeleton.baseY;
    // Without arms the shoulder is put 70% of the way up: a figure from 0 to 2 gets 1.4.
    if (!hasArms) skeleton.shoulderY = skeleton.baseY + (top - skeleton.baseY) * 0.7f;
    // A shoulder at exactly the origin counts as not found, and the weapon then turns about the
    // figure's middle line at shoulder height.
    if (skeleton.rightShoulder == Vector3(0.0f)) skeleton.rightShoulder = {0.0f, skeleton.shoulderY, 0.0f};
    return skeleton;
}

glm::mat4 GetPartMatrix(const Pose& pose, const Skeleton& skeleton, const Shape& shape) {
    const Vector3 right{1.0f, 0.0f, 0.0f};
    // Measured from base to shoulder, with a floor so that a flat or empty figure still has a
    // positive height.
    const float height = std::max(skeleton.shoulderY - skeleton.baseY, 0.1f);
    // One full sine per cycle: 0 at phase 0, 1 at 0.25, -1 at 0.75.
    const float wave = std::sin(pose.phase * kTau);
    switch (pose.kind) {
        case PoseKind::Idle: {
            const float breath = kIdleBreathShare * height * wave;
            // Legs stay still so that the feet do not leave the ground as the rest breathes.
            if (shape.part == ShapePart::LegLeft || shape.part == ShapePart::LegRight) return glm::mat4(1.0f);
            return glm::translate(glm::mat4(1.0f), {0.0f, breath, 0.0f});
        }
        case PoseKind::Walk: {
            // The absolute value gives two rises per cycle, one for each step.
            const glm::mat4 bob =
                glm::translate(glm::mat4(1.0f), {0.0f, kWalkBobShare * height * std::abs(wave), 0.0f});
            const float swing = kWalkSwingDegrees * wave;
            switch (shape.part) {
                // Each leg swings with the opposite arm. Arms are turned first and then lifted by
                // the bob; legs turn about the hip without it.
                case ShapePart::LegLeft: return RotateAbout({shape.offset.x, skeleton.hipY, shape.offset.z}, swing, right);
                case ShapePart::LegRight: return RotateAbout({shape.offset.x, skeleton.hipY, shape.offset.z}, -swing, right);
                case ShapePart::ArmLeft: return bob * RotateAbout({shape.offset.x, skeleton.shoulderY, shape.offset.z}, -swing, right);
                case ShapePart::ArmRight: return bob * RotateAbout({shape.offset.x, skeleton.shoulderY, shape.offset.z}, swing, right);
                default: return bob;
            }
        }
        case PoseKind::Attack: {
            // Raised back over the first half of the cycle, struck forward in the second.
            const float swing = pose.phase < 0.5f ? -kAttackSwingDegrees * (pose.phase / 0.5f)
                                                  : -kAttackSwingDegrees + 2.0f * kAttackSwingDegrees * ((pose.phase - 0.5f) / 0.5f);
            // The weapon shares the right arm's pivot and angle, so it stays in the hand.
            if (shape.part == ShapePart::ArmRight || shape.part == ShapePart::Weapon)
                return RotateAbout(skeleton.rightShoulder, swing, right);
            if (shape.part == ShapePart::Body || shape.part == ShapePart::Head)
                return RotateAbout({0.0f, skeleton.hipY, 0.0f}, swing * 0.08f, right);
            return glm::mat4(1.0f);
        }
        case PoseKind::Death: {
            // The fall is done at half the clip: phase 0.25 leans 40 degrees, and from 0.5 on the
            // lean stays at 80. The pivot is at the base, so the figure tips over its feet.
            const float fall = std::min(pose.phase / kDeathLeanShare, 1.0f);
            return RotateAbout({0.0f, skeleton.baseY, 0.0f}, -kDeathLeanDegrees * fall, right);
        }
    }
    return glm::mat4(1.0f);
}

}  // namespace sg
