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

    // A copy of `barTemplate` under `panel`, hidden, over `worldAnchor`.
    static EnergyBar* Make(const EnergyBar& barTemplate, SceneObject& panel, Vector3 worldAnchor);

    // Over the anchor: at the main camera's screen point of it. Most bars are hidden
    // most of the time, so a hidden bar only remembers the anchor and is placed when shown.
    void PlaceOver(Vector3 worldAnchor) {
        anchor_ = worldAnchor;
        placed_ = false;
        if (GetObject().IsActive()) Place();
    }
    void Show(float current, float maximum);
    void Hide();
    void Discard();  // hidden and destroyed

private:
    void Place();

    Vector3 anchor_{0.0f};
    bool placed_ = true;  // the screen position is the anchor's
};

}  // namespace sg
