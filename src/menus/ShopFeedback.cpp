// SPDX-License-Identifier: MIT
// Dimming what the player cannot afford, and the counter's flash.
#include "menus/ShopFeedback.h"

#include "battle/ButtonS.h"
#include "battle/CanvasUI.h"
#include "battle/UnitCatalogue.h"
#include "platform/World.h"

namespace sg {

namespace {

// The price on a shop button, by the kind whose button it is; 0 for none.
int CostOf(const CanvasUI& ui, const ButtonS& decoration) {
    for (const DefenderEntry& entry : DefenderCatalogue())
        if (ui.*entry.button == decoration.bt) return entry.cost;
    return 0;
}

}  // namespace

void ShopFeedback::Start() {
    if (!canvasUI) return;
    canvasUI->onPurchaseRefused.Subscribe([self = Ref<ShopFeedback>(this)] {
        if (self) self->Flash();
    });
}

void ShopFeedback::FrameStep() {
    UpdateDims();
    if (flashFramesLeft_ > 0) --flashFramesLeft_;
    if (!imgCounterFlash) return;
    imgCounterFlash->GetObject().SetActive(flashFramesLeft_ > 0);
    imgCounterFlash->tint.a = static_cast<float>(flashFramesLeft_) / static_cast<float>(kFlashFrames);
}

bool ShopFeedback::IsDimmed(std::size_t shopIndex) const {
    if (!canvasUI || shopIndex >= canvasUI->buttons.size()) return false;
    const ButtonS* decoration = canvasUI->buttons[shopIndex].Get();
    // A locked kind shows its lock; only what could be bought is told too dear.
    if (!decoration || decoration->IsLocked()) return false;
    return canvasUI->countMushroom < CostOf(*canvasUI, *decoration);
}

bool ShopFeedback::IsFlashing() const { return flashFramesLeft_ > 0; }

void ShopFeedback::Flash() {
    flashFramesLeft_ = kFlashFrames;
    if (imgCounterFlash) {
        imgCounterFlash->GetObject().SetActive(true);
        imgCounterFlash->tint.a = 1.0f;
    }
}

void ShopFeedback::UpdateDims() {
    for (std::size_t i = 0; i < dims.size(); ++i)
        if (dims[i]) dims[i]->GetObject().SetActive(IsDimmed(i));
}

const ShopFeedback* ShopFeedback::Find(const World& world) {
    const SceneObject* object = world.FindObject(kObjectName);
    return object ? object->Get<ShopFeedback>() : nullptr;
}

}  // namespace sg
