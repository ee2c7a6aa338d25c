// SPDX-License-Identifier: MIT
// The units' poses: every state a unit can be in moves its figure, a blow lands where
// the rules deal it, and the dead fall the way their state says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/UnitCatalogue.h"
#include "platform/Animator.h"
#include "platform/Model.h"
#include "scene/Poses.h"
#include "scene/SceneFixture.h"
#include "units/EnemyS.h"
#include "units/Warrior.h"

namespace sg {
namespace {

using test::SceneFixture;

// Every unit template with an animator: the five creatures and every defender but the
// barrel.
std::vector<const SceneObject*> AnimatedTemplates(const CanvasUI& ui) {
    std::vector<const SceneObject*> templates;
    for (const CreatureEntry& entry : CreatureCatalogue()) templates.push_back(&(ui.*entry.creatureTemplate)->GetObject());
    for (const DefenderEntry& entry : DefenderCatalogue()) {
        const SceneObject& object = (ui.*entry.warriorTemplate)->GetObject();
        if (object.Get<Animator>()) templates.push_back(&object);
    }
    return templates;
}

const StatePose* FindPose(const SceneObject& unit, const std::string& state) {
    const PoseTable* table = unit.Get<PoseTable>();
    return table ? table->Find(state) : nullptr;
}

bool IsBlow(Motion motion) {
    switch (motion) {
        case Motion::Chop:
        case Motion::DrawBow:
        case Motion::Throw:
        case Motion::Shoot:
        case Motion::Club:
        case Motion::Lunge:
        case Motion::Rear:
        case Motion::Punch:
        case Motion::Smash: return true;
        default: return false;
    }
}

// Where a shape's centre is in the figure's frame, or nothing while the pose hides it.
bool PlaceOf(const Shape& shape, const Pose& pose, const Skeleton& skeleton, Vector3& place) {
    const glm::mat4 m = GetPartMatrix(GetRig(pose, skeleton), skeleton, shape);
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-6f) return false;
    place = Vector3(m * glm::vec4(shape.offset, 1.0f));
    return true;
}

// The phase at which the fastest shape of a figure moves fastest through the cycle.
float FastestPhase(const Model& model, Motion motion, float strikePhase) {
    constexpr int kSamples = 400;
    const Skeleton skeleton = GetSkeleton(model.shapes);
    float fastest = 0.0f, atPhase = -1.0f;
    for (const Shape& shape : model.shapes) {
        Vector3 previous;
        bool hadPrevious = PlaceOf(shape, Pose{motion, 0.0f, strikePhase}, skeleton, previous);
        for (int i = 1; i <= kSamples; ++i) {
            const float phase = static_cast<float>(i) / kSamples;
            Vector3 place;
            const bool shown = PlaceOf(shape, Pose{motion, phase, strikePhase}, skeleton, place);
            if (shown && hadPrevious && glm::length(place - previous) > fastest) {
                fastest = glm::length(place - previous);
                atPhase = phase - 0.5f / kSamples;
            }
            previous = place;
            hadPrevious = shown;
        }
    }
    return atPhase;
}

TEST(UnitPoses, EveryStateOfEveryUnitMovesItsFigure) {
    SceneFixture f;
    for (const SceneObject* unit : AnimatedTemplates(*f.ui)) {
        SCOPED_TRACE(unit->GetName());
        for (const AnimationState& state : unit->Get<Animator>()->states) {
            const StatePose* pose = FindPose(*unit, state.name);
            ASSERT_NE(pose, nullptr) << state.name << " has no pose";
            // Only a fence stands still; everything else breathes, walks or fights.
            if (unit != &f.ui->fence->GetObject() || state.name != "idle") {
                EXPECT_NE(pose->motion, Motion::Still) << state.name;
            }
        }
    }
}

TEST(UnitPoses, ABlowLandsAtThePhaseTheRulesDealIt) {
    // The hit phases of the rules: melee at half a cycle, the archer at 0.9, the
    // rifleman at 0.6; every creature at half its attack.
    struct Case {
        const char* state;
        float hitPhase;
    };
    const Case cases[] = {{"attack", 0.5f}, {"arrow", 0.9f}, {"knife", 0.5f}, {"gun", 0.6f}, {"attackTorch", 0.5f},
                          {"Attack(2)", 0.5f}, {"Attack(3)", 0.5f}};
    SceneFixture f;
    int blows = 0;
    for (const SceneObject* unit : AnimatedTemplates(*f.ui)) {
        const Model& model = *unit->Get<Model>();
        for (const Case& c : cases) {
            const StatePose* pose = FindPose(*unit, c.state);
            if (!pose) continue;
            SCOPED_TRACE(unit->GetName() + " " + c.state);
            ++blows;
            EXPECT_TRUE(IsBlow(pose->motion));
            EXPECT_FLOAT_EQ(pose->strikePhase, c.hitPhase);
            EXPECT_NEAR(FastestPhase(model, pose->motion, pose->strikePhase), c.hitPhase, 0.03f);
        }
    }
    EXPECT_EQ(blows, 5 + 5 * 2) << "five defenders and five creatures with two attacks each";
}

TEST(UnitPoses, TheDeadFallTheWayTheirStateSays) {
    SceneFixture f;
    struct Case {
        const Ref<Warrior>* defender;
        const char* state;
        float headAlongZ;  // +1 ends ahead of the feet, -1 behind them
    };
    const Case cases[] = {{&f.ui->indianWarrior, "fall", 1.0f},     {&f.ui->indianWarrior, "deadback", -1.0f},
                          {&f.ui->indianWarrior, "fallback", -1.0f}, {&f.ui->indianGirlTorch, "fall", 1.0f},
                          {&f.ui->fence, "fall", 1.0f},              {&f.ui->fence, "deadback", -1.0f}};
    for (const Case& c : cases) {
        const Model& model = *(*c.defender)->Get<Model>();
        SCOPED_TRACE((*c.defender)->GetObject().GetName() + " " + c.state);
        const StatePose* pose = FindPose((*c.defender)->GetObject(), c.state);
        ASSERT_NE(pose, nullptr);
        const Skeleton skeleton = GetSkeleton(model.shapes);
        // The topmost point of the standing figure, where it lies at the end.
        Vector3 top{0.0f, skeleton.topY, 0.0f};
        const glm::mat4 whole = GetRig(Pose{pose->motion, 1.0f, pose->strikePhase}, skeleton).whole;
        const Vector3 lying = Vector3(whole * glm::vec4(top, 1.0f));
        EXPECT_LT(lying.y, skeleton.topY * 0.45f) << "down on the ground";
        EXPECT_GT(lying.z * c.headAlongZ, skeleton.topY * 0.5f) << "on the side the state names";
    }

    // Creatures end on their backs (legs above the body) or flattened.
    for (const Ref<EnemyS>* creature : {&f.ui->cockroach, &f.ui->insect, &f.ui->reptile, &f.ui->creatureSlug}) {
        const Model& model = *(*creature)->Get<Model>();
        SCOPED_TRACE((*creature)->GetObject().GetName());
        const StatePose* pose = FindPose((*creature)->GetObject(), (*creature)->deadAnim);
        ASSERT_NE(pose, nullptr);
        const Skeleton skeleton = GetSkeleton(model.shapes);
        const Rig rig = GetRig(Pose{pose->motion, 1.0f, pose->strikePhase}, skeleton);
        const Vector3 top = Vector3(rig.whole * glm::vec4(0.0f, skeleton.topY, 0.0f, 1.0f));
        const Vector3 bottom = Vector3(rig.whole * glm::vec4(0.0f, skeleton.baseY, 0.0f, 1.0f));
        EXPECT_TRUE(bottom.y > top.y || top.y - bottom.y < 0.5f * (skeleton.topY - skeleton.baseY))
            << "neither upside down nor flattened";
    }
}

}  // namespace
}  // namespace sg
