// Names of the shared enumerations.
#include "battle/GameEnums.h"

namespace sg {

std::string_view ToString(EWarType value) {
    switch (value) {
        case EWarType::Pause: return "Pause";
        case EWarType::Battle: return "Battle";
        case EWarType::Campaing: return "Campaing";
    }
    return "?";
}

std::string_view ToString(EWarriorType value) {
    switch (value) {
        case EWarriorType::Warrior: return "Warrior";
        case EWarriorType::Archer: return "Archer";
        case EWarriorType::Worker: return "Worker";
        case EWarriorType::Knife: return "Knife";
        case EWarriorType::Rifle: return "Rifle";
        case EWarriorType::GirlTorch: return "GirlTorch";
        case EWarriorType::Barrel: return "Barrel";
        case EWarriorType::Fence: return "Fence";
    }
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
