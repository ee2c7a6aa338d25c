// SPDX-License-Identifier: MIT
// The kinds of defender and creature, and what the controller knows of each: where its
// template (and a defender's shop button) is among the controller's fields, a
// defender's price and place in the shop, and what the player calls it. Everything that
// goes through the kinds one by one reads them here.
#pragma once

#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "battle/GameEnums.h"
#include "platform/Ref.h"

namespace sg {

class Button;
class CanvasUI;
class EnemyS;
class Warrior;

// The creature kinds, in the order of the controller's fields.
enum class CreatureKind : std::int32_t { Cockroach, Insect, Juggernaut, Reptile, CreatureSlug };

struct DefenderEntry {
    EWarriorType kind;
    int shopSlot;           // its place on the shop strip, from the left; a level opens the first n
    std::string_view name;  // the enum's name, as scripts and dumps spell it
    Ref<Warrior> CanvasUI::*warriorTemplate;
    std::string_view templateName;  // the field's name, also the template's scene object
    Ref<Button> CanvasUI::*button;
    std::string_view buttonName;  // the field's name, also the button's scene object
    int cost;                     // mushrooms a placement charges
    std::string_view noun;        // what the player calls it in a sentence
};

struct CreatureEntry {
    CreatureKind kind;
    Ref<EnemyS> CanvasUI::*creatureTemplate;
    std::string_view templateName;  // the field's name: the template's scene object, a dump's `kind`
    std::string_view noun;
};

// In the order of the controller's own list of the shop's decorations (`listButtonS`):
// archer, warrior, worker, knife thrower, rifleman, torch girl, barrel, fence.
[[nodiscard]] std::span<const DefenderEntry> DefenderCatalogue();
// By shop slot: the strip left to right, which is also the order in which the campaign's
// levels open them.
[[nodiscard]] std::span<const DefenderEntry* const> DefendersInShopOrder();
// In the order of the controller's fields: cockroach, insect, juggernaut, reptile, creatureSlug.
[[nodiscard]] std::span<const CreatureEntry> CreatureCatalogue();

[[nodiscard]] const DefenderEntry& GetDefenderEntry(EWarriorType kind);
[[nodiscard]] const CreatureEntry& GetCreatureEntry(CreatureKind kind);
// The kind of a creature on the field, by the template it was copied from; none for a
// creature that is no copy of one of `ui`'s templates.
[[nodiscard]] std::optional<CreatureKind> CreatureKindOf(const CanvasUI& ui, const EnemyS& enemy);

// The row of `kind` in a table with one row per kind (this catalogue, the scene's values
// and looks); a kind without a row is a programmer's mistake.
template <class Row, class Kind>
[[nodiscard]] const Row& FindKindRow(std::span<const Row> rows, Kind Row::*key, Kind kind) {
    for (const Row& row : rows)
        if (row.*key == kind) return row;
    assert(false && "a kind without a row in one of the tables of kinds");
    return rows.front();
}

}  // namespace sg
