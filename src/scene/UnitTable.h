// SPDX-License-Identifier: MIT
// The values of every unit kind in one table: stats, animation clips and bar offsets.
#pragma once

#include <span>
#include <string_view>

#include "battle/GameEnums.h"
#include "battle/UnitCatalogue.h"

namespace sg {

// One animation state of a kind: its clip length and whether the clip repeats.
struct StateClip {
    std::string_view name;
    float seconds;
    bool loop;
};

struct CreatureValues {
    CreatureKind kind;
    float energy;
    float defenseRateForPaw;  // carried with the settings
    float defenseRateForAx;
    float defenseRateForArrow;
    float defenseRateForKnife;
    float defenseRateForRifle;
    float defenseRateForGirlTorch;
    float defenseRateForFires;
    float power;         // carried with the settings
    float energyHeight;  // bar above the unit, world units
    float energyLeft;    // bar along world z
    std::string_view moveAnim;
    std::string_view deadAnim;
    std::span<const StateClip> states;  // the first is where the animator starts
};

struct DefenderValues {
    EWarriorType warriorType;
    float energy;
    float power;
    float defenseRateForPaw;
    float defenseRateForAx;     // stored; no rule reads it
    float defenseRateForArrow;  // stored; no rule reads it
    float defenseRateForFires;  // stored; no rule reads it
    std::span<const StateClip> states;  // empty: the kind has no animator
};

[[nodiscard]] const CreatureValues& GetCreatureValues(CreatureKind kind);
[[nodiscard]] const DefenderValues& GetDefenderValues(EWarriorType warriorType);

}  // namespace sg
