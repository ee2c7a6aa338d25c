// SPDX-License-Identifier: MIT
// The message box's fade-in, counted in rendered frames so it runs while time is stopped.
#pragma once

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class GiftPanelCode final : public Behaviour<GiftPanelCode> {
public:
    static constexpr float kFadePerFrame = 0.05f;

private:
    friend class Behaviour<GiftPanelCode>;  // the base sees which hooks are filled
    void Start() override;
    void FrameStep() override;

public:
    Ref<CanvasGroup> canvasGroup;

    void SetAlpha(float alpha);  // works before the component has started
    void FindCanvasGroup();
};

}  // namespace sg
