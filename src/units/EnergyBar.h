// SPDX-License-Identifier: MIT
// A unit's health bar; it lives under the battle screen, not under its unit.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/UI.h"

namespace sg {

class EnergyBar final : public Behaviour<EnergyBar> {
public:
    Ref<FillBar> fillBar;

    // A copy of `barTemplate` under `panel`, hidden, at the screen point of `worldAnchor`.
    static EnergyBar* Make(const EnergyBar& barTemplate, SceneObject& panel, Vector3 worldAnchor);

    void PlaceOver(Vector3 worldAnchor);  // at the main camera's screen point of the anchor
    void Show(float current, float maximum);
    void Hide();
    void Discard();  // hidden and destroyed
};

}  // namespace sg
