// SPDX-License-Identifier: MIT
// Names of the shared enumerations; the defender kinds are named in their catalogue.
#include "battle/GameEnums.h"

#include "battle/UnitCatalogue.h"

namespace sg {

// Each overload maps a value to a fixed name spelled like its enumerator, or to "?" when the value
// is unknown, so callers need no check beforehand. Defender kinds are the exception: their names
// come from the catalogue that also holds their costs.
std::string_view ToString(EWarType value) {
    switch (value) {
        case EWarType::Pause: return "Pause";
        case EWarType::Battle: return "Battle";
        case EWarType::Campaing: return "Campaing";
    }
    return "?";
}

std::string_view ToString(EWarriorType value) {
    // The first entry of the kind gives the name; a kind without an entry falls through to "?".
    for (const DefenderEntry& entry : DefenderCatalogue())
        if (entry.kind == value) return entry.name;
    return "?";
}

std::string_view ToString(EDamageType value) {
    switch (value) {
        case EDamageType::Ax: return "Ax";
        case EDamageType::Paw: return "Paw";
        case EDamageType::Arrow: return "Arrow";
        case EDamageType::Knife: return "Knife";
        case EDamageType::Rifle: return "Rifle";
        case EDamageType::GirlTorch: return "GirlTorch";
        case EDamageType::Fire: return "Fire";
    }
    // Reached only by a number cast to the enumeration from outside its values, such as 7.
    return "?";
}

std::string_view ToString(EMessageType value) {
    switch (value) {
        case EMessageType::DOYOUEXIT: return "DOYOUEXIT";
        case EMessageType::LOST: return "LOST";
        case EMessageType::RATEUS: return "RATEUS";
        case EMessageType::WIN: return "WIN";
        case EMessageType::CANNONGUN: return "CANNONGUN";
    }
    return "?";
}

}  // namespace sg
