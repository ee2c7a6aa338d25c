// SPDX-License-Identifier: MIT
// What the units and their effects look like: a few coloured shapes each, feet at
// y = 0 and the front towards the object's own +z, and how each animator state of a
// kind moves them.
#pragma once

#include <vector>

#include "battle/GameEnums.h"
#include "battle/UnitCatalogue.h"
#include "platform/Model.h"
#include "scene/Poses.h"

namespace sg::models {

// Where the child effects sit on their defender, in the defender's own frame.
inline constexpr Vector3 kBowOffset{0.0f, 1.3f, 0.55f};     // the arrow: x 0, so it stays in the lane
inline constexpr Vector3 kMuzzleOffset{0.25f, 1.33f, 1.35f};
// At the worker's feet on the camera's side: drawn there, its pick area stays within her
// own cell on the screen and never covers the centre of the cell behind her.
inline constexpr Vector3 kMushroomOffset{0.62f, 0.0f, 0.0f};
inline constexpr Vector3 kMushroomColliderSize{0.9f, 0.8f, 0.9f};
inline constexpr Vector3 kBarrelFlameOffset{0.0f, 1.25f, 0.0f};

// In the kind's own colour (its looks) as the main colour.
[[nodiscard]] std::vector<Shape> Creature(CreatureKind kind);
[[nodiscard]] std::vector<Shape> Defender(EWarriorType warriorType);
// The motion of each animator state of a kind, by the state's name.
[[nodiscard]] std::vector<StatePose> CreaturePoses(CreatureKind kind);
[[nodiscard]] std::vector<StatePose> DefenderPoses(EWarriorType warriorType);

// The flame on a creature caught by an explosion, sized to the creature.
[[nodiscard]] std::vector<Shape> CreatureFlame(float height);
[[nodiscard]] std::vector<Shape> Arrow();
[[nodiscard]] std::vector<Shape> MushroomPickup();
[[nodiscard]] std::vector<Shape> MuzzleFlash();
[[nodiscard]] std::vector<Shape> BarrelFlame();
[[nodiscard]] std::vector<Shape> BigExplosion();
// The ring of small flames at the blast's reach, which stays while the fireball swells.
[[nodiscard]] std::vector<Shape> BlastReach();
[[nodiscard]] std::vector<StatePose> ExplosionPoses();

}  // namespace sg::models
