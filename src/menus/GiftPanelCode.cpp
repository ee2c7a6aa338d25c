// SPDX-License-Identifier: MIT
// The message box's fade-in.
#include "menus/GiftPanelCode.h"

namespace sg {

// Starts fully transparent; FrameStep then adds 0.05 a frame, about 20 frames to opaque.
void GiftPanelCode::Start() {
    FindCanvasGroup();
    SetAlpha(0.0f);
}

void GiftPanelCode::FrameStep() {
    if (!canvasGroup) return;
    const float alpha = canvasGroup->GetAlpha();
    if (alpha <= 1.0f) canvasGroup->SetAlpha(alpha + kFadePerFrame);
}

void GiftPanelCode::SetAlpha(float alpha) {
    FindCanvasGroup();
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void GiftPanelCode::FindCanvasGroup() {
    // Keeps a group already set; before the component is attached there is none to look up.
    if (!canvasGroup && IsAttached()) canvasGroup = Get<CanvasGroup>();
}

}  // namespace sg
