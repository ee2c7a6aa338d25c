// SPDX-License-Identifier: MIT
// Health bars: made once per unit, shown while it is hurt, thrown away at its death.
#include "units/EnergyBar.h"

#include "platform/Camera.h"
#include "platform/World.h"

namespace sg {

EnergyBar* EnergyBar::Make(const EnergyBar& barTemplate, SceneObject& panel, Vector3 worldAnchor) {
    EnergyBar& bar = panel.GetWorld().Copy(barTemplate);
    bar.GetObject().SetParent(&panel, true);
    bar.PlaceOver(worldAnchor);
    bar.Hide();
    return &bar;
}

void EnergyBar::Place() {
    const Camera* camera = GetWorld().GetMainCamera();
    if (!camera) return;
    const Vector3 screen = camera->WorldToScreen(anchor_);
    GetTransform().SetPosition({screen.x, screen.y, 0.0f});
    placed_ = true;
}

void EnergyBar::Show(float current, float maximum) {
    if (!placed_) Place();
    GetObject().SetActive(true);
    if (fillBar) fillBar->SetValue(current, maximum);
}

void EnergyBar::Hide() { GetObject().SetActive(false); }

void EnergyBar::Discard() {
    Hide();
    GetWorld().Destroy(GetObject());
}

}  // namespace sg
