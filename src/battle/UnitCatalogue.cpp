// SPDX-License-Identifier: MIT
// The catalogue of kinds: one row per kind.
#include "battle/UnitCatalogue.h"

#include <array>
#include <cassert>

#include "battle/CanvasUI.h"
#include "units/EnemyS.h"

namespace sg {

namespace {

using W = EWarriorType;
using C = CanvasUI;

//   kind       slot  name         template                               button                                        cost  noun
const std::array<DefenderEntry, 8> kDefenders{{
    {W::Archer,    2, "Archer",    &C::indianArcher,    "indianArcher",    &C::btIndianArcher,    "btIndianArcher",     75, "archer"},
    {W::Warrior,   1, "Warrior",   &C::indianWarrior,   "indianWarrior",   &C::btIndianWarrior,   "btIndianWarrior",   130, "warrior"},
    {W::Worker,    0, "Worker",    &C::indianGirl,      "indianGirl",      &C::btIndianGirl,      "btIndianGirl",       50, "worker"},
    {W::Knife,     3, "Knife",     &C::indianKnife,     "indianKnife",     &C::btIndianKnife,     "btIndianKnife",      30, "knife thrower"},
    {W::Rifle,     7, "Rifle",     &C::baddyRifle,      "baddyRifle",      &C::btBaddyRifle,      "btBaddyRifle",      400, "rifleman"},
    {W::GirlTorch, 6, "GirlTorch", &C::indianGirlTorch, "indianGirlTorch", &C::btIndianGirlTorch, "btIndianGirlTorch", 200, "torch girl"},
    {W::Barrel,    5, "Barrel",    &C::barrels,         "barrels",         &C::btBarrel,          "btBarrel",           75, "barrel"},
    {W::Fence,     4, "Fence",     &C::fence,           "fence",           &C::btFence,           "btFence",            10, "fence"},
}};

// Inverts the table into an array indexed by shop slot: Archer is the first row but has slot 2, so
// its pointer lands in shop[2], behind Worker in 0 and Warrior in 1. As there are as many slots as
// rows, slots that are in range and distinct leave no null pointer.
std::array<const DefenderEntry*, kDefenders.size()> SortedByShopSlot() {
    std::array<const DefenderEntry*, kDefenders.size()> shop{};
    for (const DefenderEntry& entry : kDefenders) {
        // The range tests come before the lookup, so a slot outside the array is caught without
        // being used as an index; the last test catches two kinds that claim one slot.
        assert(entry.shopSlot >= 0 && entry.shopSlot < static_cast<int>(shop.size()) && !shop[entry.shopSlot] &&
               "UnitCatalogue: every shop slot holds one kind");
        shop[static_cast<std::size_t>(entry.shopSlot)] = &entry;
    }
    return shop;
}

// The rows hold pointers to members, not handles, so one constant table serves whichever CanvasUI
// it is applied to.
const std::array<CreatureEntry, 5> kCreatures{{
    {CreatureKind::Cockroach,    &C::cockroach,    "cockroach",    "cockroach"},
    {CreatureKind::Insect,       &C::insect,       "insect",       "insect"},
    {CreatureKind::Juggernaut,   &C::juggernaut,   "juggernaut",   "juggernaut"},
    {CreatureKind::Reptile,      &C::reptile,      "reptile",      "reptile"},
    {CreatureKind::CreatureSlug, &C::creatureSlug, "creatureSlug", "creature slug"},
}};

}  // namespace

std::span<const DefenderEntry> DefenderCatalogue() { return kDefenders; }

std::span<const DefenderEntry* const> DefendersInShopOrder() {
    // Built on the first call and kept for the whole run, because the returned span only views the
    // array.
    static const std::array<const DefenderEntry*, kDefenders.size()> shop = SortedByShopSlot();
    return shop;
}
std::span<const CreatureEntry> CreatureCatalogue() { return kCreatures; }

const DefenderEntry& GetDefenderEntry(EWarriorType kind) {
    return FindKindRow(DefenderCatalogue(), &DefenderEntry::kind, kind);
}

const CreatureEntry& GetCreatureEntry(CreatureKind kind) {
    return FindKindRow(CreatureCatalogue(), &CreatureEntry::kind, kind);
}

// Compares identities: the object the enemy was copied from against each template object of this
// `ui`. A null origin matches no row, since the address of a template's object is never null.
std::optional<CreatureKind> CreatureKindOf(const CanvasUI& ui, const EnemyS& enemy) {
    const SceneObject* origin = enemy.GetObject().GetOrigin().Get();
    for (const CreatureEntry& entry : CreatureCatalogue()) {
        const Ref<EnemyS>& creature = ui.*entry.creatureTemplate;
        // An empty template field is passed over before it is dereferenced.
        if (creature && &creature->GetObject() == origin) return entry.kind;
    }
    return std::nullopt;
}

}  // namespace sg
