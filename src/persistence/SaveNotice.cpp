// SPDX-License-Identifier: MIT
// Showing and hiding the save notice.
#include "persistence/SaveNotice.h"

#include "platform/SceneObject.h"
#include "platform/World.h"

namespace sg {

// Show stamps the time as it raises the strip, and FrameStep hides it once kShownSeconds have
// passed since that stamp, so a repeated Show starts the wait again.
void SaveNotice::Show(const std::string& text) {
    if (lblNotice) lblNotice->text = text;
    if (pnlNotice) pnlNotice->SetActive(true);
    shownAt_ = GetWorld().Now();
}

void SaveNotice::FrameStep() {
    // While the strip is hidden, an old stamp has no effect.
    if (!pnlNotice || !pnlNotice->IsActive()) return;
    if (GetWorld().Now() - shownAt_ >= kShownSeconds) pnlNotice->SetActive(false);
}

std::optional<std::string> SaveNotice::GetShownText() const {
    if (!pnlNotice || !pnlNotice->IsActiveInTree() || !lblNotice) return std::nullopt;
    return lblNotice->text;
}

}  // namespace sg
