// SPDX-License-Identifier: MIT
// Decoration of a shop button: the defender's picture, the check mark and the lock.
#pragma once

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace sg {

class ButtonS final : public Behaviour<ButtonS> {
public:
    Ref<Button> bt;
    Ref<Image> img;
    Ref<Image> imgChk;   // shown on the selected kind only
    Ref<Image> imgLock;  // shown while the kind is not offered; a locked button ignores clicks
    Ref<Text> txt;

    [[nodiscard]] bool IsLocked() const { return imgLock && imgLock->GetObject().IsActive(); }
    void SetLocked(bool locked) {
        if (imgLock) imgLock->GetObject().SetActive(locked);
    }
};

}  // namespace sg
