// SPDX-License-Identifier: MIT
// What each kind looks and sounds like to the player: its colour on the field and on
// its pictures, the picture's glyph, the words of the shop strip and the almanac, and a
// defender's sounds. The rules of the kinds (cost, order, names) are in the catalogue.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/GameEnums.h"
#include "battle/UnitCatalogue.h"
#include "platform/UI.h"
#include "scene/SceneAudio.h"

namespace sg {

struct DefenderLooks {
    EWarriorType kind;
    Color color;                    // its figure's main colour, also its picture's plate
    std::string_view stripTitle;    // on its shop button, short
    std::string_view almanacText;   // what it does
    std::shared_ptr<const Glyph> (*glyph)();  // a small figure with the tool that tells the kind
    std::optional<SceneSound> attackSound;  // its "clipAttack"
    std::optional<SceneSound> deathSound;   // its "clipDead"
};

struct CreatureLooks {
    CreatureKind kind;
    Color color;
    std::string_view almanacText;
    std::shared_ptr<const Glyph> (*glyph)();  // the creature itself, side on, heading left
};

[[nodiscard]] const DefenderLooks& GetDefenderLooks(EWarriorType kind);
[[nodiscard]] const CreatureLooks& GetCreatureLooks(CreatureKind kind);

// The kind's picture, on the shop strip and in the almanac alike: its glyph on a plate
// of its colour.
[[nodiscard]] std::shared_ptr<const Sprite> MakeDefenderPicture(std::string name, EWarriorType kind);
[[nodiscard]] std::shared_ptr<const Sprite> MakeCreaturePicture(std::string name, CreatureKind kind);
// A title made of the catalogue's noun: "knife thrower" is "Knife thrower".
[[nodiscard]] std::string TitleOf(std::string_view noun);

}  // namespace sg
