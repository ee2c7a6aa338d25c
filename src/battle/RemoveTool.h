// SPDX-License-Identifier: MIT
// The shop strip's REMOVE tool: while it is chosen, a tap on a defender takes it off
// the field, as if it had died there (no refund), so its cell can take another.
//
// It is no defender kind and no part of the strip's kinds (`buttons`): no level locks
// it. Choosing a kind puts it down (the controller's ClearBtCheck), and the tool
// keeps `selectedWarrior` as it was, so putting it down goes back to placing that kind.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class CubeS;

class RemoveTool final : public Behaviour<RemoveTool> {
private:
    friend class Behaviour<RemoveTool>;  // the base sees which hooks are filled
    void Start() override;               // attaches the button

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<Button> bt;
    Ref<Image> imgChk;  // the check mark, as on the kinds' buttons

    [[nodiscard]] bool IsChosen() const noexcept { return chosen_; }
    void Choose();
    void Drop();
    // The defender on the cell leaves the battle now, unless the cell is free or its
    // defender is a burning barrel (its fuse runs on: the not-allowed sound).
    void RemoveFrom(CubeS& cell);

private:
    bool chosen_ = false;
};

}  // namespace sg
