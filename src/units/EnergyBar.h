// A unit's health bar; it lives under the battle screen, not under its unit.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class EnergyBar final : public Behaviour<EnergyBar> {
public:
    Ref<FillBar> fillBar;
};

}  // namespace sg
