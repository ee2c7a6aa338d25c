// SPDX-License-Identifier: MIT
// The unit table and the reasoning behind its numbers.
//
// Fixed by the game's rules, not by this table: a creature walks 0.5 units a second and
// strikes 25 (Paw) once per attack cycle; an arrow hits for 15; a worker's mushroom is
// worth 90 every 30 s; a barrel scorches 20 (Fire) every 0.5 s and explodes for 80; a
// campaign starts with 100 mushrooms, and three stars need more than 1000 left.
// What is left to tune is energy, the blow strength of the defenders, the defence
// rates, and the attack clip lengths, which set how often anything strikes.
//
// Creatures. From its spawn a creature needs 28 s to reach cell 0 and 64 s to reach the
// lose line, so a lane with nothing in it is lost in about a minute.
//   creatureSlug  the first level's only foe: 90 energy, slow strikes (1.3-1.5 s), no
//                 armour. One archer (about 12 damage a second, 16 s of shooting before
//                 a slug reaches it) kills a slug with time to spare, so level 1 needs
//                 only one archer per lane and the rest can go into workers.
//   insect        fragile (70) but strikes every 0.7 s; dodges arrows (0.3) and has no
//                 guard against blades, so warriors and knives answer it best.
//   reptile       160 energy with scales against arrows and knives (0.3): one archer no
//                 longer stops it alone; a fence in front or a second archer does.
//   cockroach     a shell against axe, arrow and knife (0.5-0.65) but it burns (Fire 0):
//                 arrows barely scratch it, which is the reason to bring barrels and the
//                 torch girl from level 13 on.
//   juggernaut    320 energy, some guard against everything but bullets (0.1), and slow
//                 heavy strikes (1.5-1.7 s): what the rifleman (about 35 damage a second
//                 at range 10) is bought for. More would stall the last pages: from level
//                 25 three creatures come every 10 s from the 30th second, while the
//                 workers that pay for the answer are still growing.
// Defenders, against their costs (in the catalogue: worker 50, warrior 130, archer 75,
// knife 30, fence 10, barrel 75, torch girl 200, rifleman 400):
//   worker        60 energy, no guard: it pays for itself in one mushroom, so three stars
//                 come from placing workers early and keeping them out of reach.
//   warrior       the tank: 220 energy and a 0.3 guard hold a slug for about 17 s, while
//                 28 per swing (1.0 s) kills it in 4.
//   archer        90 energy; the arrow's 15 does not depend on its power (15, carried).
//   knife         cheap reach-2 damage (12 every 0.6 s) but only 70 energy: it wins only
//                 behind something that holds the creature at arm's length.
//   fence         10 mushrooms for 260 energy with a 0.5 guard: about 20 s of holding a
//                 creature where the archers behind it can shoot.
//   barrel        stands like a fence (160, guard 0.4) until the torch girl lights it.
//   torch girl    110 energy, 24 per swing (0.9 s), and the barrels' fuse.
//   rifleman      the late game's answer: 55 per shot every 1.4 s at range 10.
// Checked with the sim's bot (docs/balance.md): every level is won in nearly every
// seed, and the later pages leave clearly fewer mushrooms (three stars on the first
// pages, two on average from level 25).
// Death clips are short and do not loop: the body lies still until it is removed.
// Bar heights sit just above each creature's model.
#include "scene/UnitTable.h"

#include <array>

namespace sg {

namespace {

constexpr std::array<StateClip, 4> kSlugStates{{
    {"walk", 1.6f, true}, {"Attack(2)", 1.3f, true}, {"Attack(3)", 1.5f, true}, {"death", 1.5f, false}}};
constexpr std::array<StateClip, 4> kInsectStates{{
    {"walk", 0.5f, true}, {"Attack(2)", 0.7f, true}, {"Attack(3)", 0.8f, true}, {"death", 1.0f, false}}};
constexpr std::array<StateClip, 4> kReptileStates{{
    {"walk", 0.9f, true}, {"Attack(2)", 1.0f, true}, {"Attack(3)", 1.1f, true}, {"death", 1.4f, false}}};
constexpr std::array<StateClip, 4> kCockroachStates{{
    {"walk", 0.4f, true}, {"Attack(2)", 0.9f, true}, {"Attack(3)", 0.9f, true}, {"death", 1.2f, false}}};
constexpr std::array<StateClip, 4> kJuggernautStates{{
    {"walk", 1.4f, true}, {"Attack(2)", 1.5f, true}, {"Attack(3)", 1.7f, true}, {"death", 2.0f, false}}};

// Defence rates, in order: Paw (carried), Ax, Arrow, Knife, Rifle, GirlTorch, Fires;
// then power (carried), bar height and bar offset along z.
//   kind              energy  Paw   Ax     Arrow  Knife Rifle  Torch  Fire   power  height left
using C = CreatureKind;
constexpr std::array<CreatureValues, 5> kCreatures{{
    {C::Cockroach,    130.0f, 0.1f, 0.5f, 0.65f, 0.5f, 0.15f, 0.2f,  0.0f,  20.0f, 1.1f, 0.0f, "walk", "death", kCockroachStates},
    {C::Insect,        70.0f, 0.1f, 0.0f,  0.3f,  0.0f, 0.2f,  0.0f,  0.1f,  15.0f, 1.6f, 0.0f, "walk", "death", kInsectStates},
    {C::Juggernaut,   320.0f, 0.1f, 0.25f, 0.25f, 0.3f, 0.1f,  0.25f, 0.2f,  40.0f, 3.1f, 0.0f, "walk", "death", kJuggernautStates},
    {C::Reptile,      160.0f, 0.1f, 0.1f,  0.3f,  0.3f, 0.1f,  0.3f,  0.25f, 25.0f, 1.3f, 0.0f, "walk", "death", kReptileStates},
    {C::CreatureSlug,  90.0f, 0.1f, 0.1f,  0.1f,  0.1f, 0.1f,  0.1f,  0.0f,  20.0f, 1.5f, 0.0f, "walk", "death", kSlugStates},
}};

constexpr StateClip kFall{"fall", 1.2f, false};
constexpr StateClip kDeadBack{"deadback", 1.2f, false};
constexpr StateClip kFallBack{"fallback", 1.2f, false};

constexpr std::array<StateClip, 5> kWorkerStates{{{"idle", 2.0f, true}, {"work", 1.6f, true}, kFall, kDeadBack, kFallBack}};
constexpr std::array<StateClip, 5> kWarriorStates{{{"idle2", 2.0f, true}, {"attack", 1.0f, true}, kFall, kDeadBack, kFallBack}};
constexpr std::array<StateClip, 5> kArcherStates{{{"idle2", 2.0f, true}, {"arrow", 1.1f, true}, kFall, kDeadBack, kFallBack}};
constexpr std::array<StateClip, 5> kKnifeStates{{{"idle2", 1.6f, true}, {"knife", 0.6f, true}, kFall, kDeadBack, kFallBack}};
// A broken fence topples over while the creature walks on through it.
constexpr std::array<StateClip, 4> kFenceStates{{{"idle", 1.0f, true}, kFall, kDeadBack, kFallBack}};
constexpr std::array<StateClip, 7> kTorchStates{{{"idleTorch", 2.0f, true},
                                                 {"attackTorch", 0.9f, true},
                                                 {"torchRun", 0.6f, true},
                                                 {"torchInspect", 1.0f, true},
                                                 kFall,
                                                 kDeadBack,
                                                 kFallBack}};
constexpr std::array<StateClip, 5> kRifleStates{{{"rifleIdle", 2.4f, true}, {"gun", 1.4f, true}, kFall, kDeadBack, kFallBack}};

//   kind          energy  power  Paw   Ax    Arrow Fires
using W = EWarriorType;
constexpr std::array<DefenderValues, 8> kDefenders{{
    {W::Worker,     60.0f,   0.0f, 0.0f, 0.1f, 0.1f, 0.1f, kWorkerStates},
    {W::Warrior,   220.0f,  28.0f, 0.3f, 0.1f, 0.1f, 0.1f, kWarriorStates},
    {W::Archer,     90.0f,  15.0f, 0.1f, 0.1f, 0.1f, 0.1f, kArcherStates},
    {W::Knife,      70.0f,  12.0f, 0.1f, 0.1f, 0.1f, 0.1f, kKnifeStates},
    {W::Fence,     260.0f,   0.0f, 0.5f, 0.1f, 0.1f, 0.1f, kFenceStates},
    {W::Barrel,    160.0f,   0.0f, 0.4f, 0.1f, 0.1f, 0.1f, {}},
    {W::GirlTorch, 110.0f,  24.0f, 0.2f, 0.1f, 0.1f, 0.1f, kTorchStates},
    {W::Rifle,     130.0f,  55.0f, 0.2f, 0.1f, 0.1f, 0.1f, kRifleStates},
}};

}  // namespace

const CreatureValues& GetCreatureValues(CreatureKind kind) {
    return FindKindRow(std::span<const CreatureValues>(kCreatures), &CreatureValues::kind, kind);
}

const DefenderValues& GetDefenderValues(EWarriorType warriorType) {
    return FindKindRow(std::span<const DefenderValues>(kDefenders), &DefenderValues::warriorType, warriorType);
}

}  // namespace sg
