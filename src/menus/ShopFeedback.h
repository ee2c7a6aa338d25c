// SPDX-License-Identifier: MIT
// What the shop strip tells before a tap: a defender too dear for the mushrooms at hand
// is dimmed, and the mushroom counter flashes when a purchase is refused (the not-allowed
// sound plays as before). A dimmed button still takes its click.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;

class ShopFeedback final : public Behaviour<ShopFeedback> {
public:
    static constexpr int kFlashFrames = 30;  // the counter's flash fades over this many frames
    static constexpr const char* kObjectName = "shopFeedback";

private:
    friend class Behaviour<ShopFeedback>;  // the base sees which hooks are filled
    void Start() override;      // listens to the refused purchases
    void FrameStep() override;  // dims and fades

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    std::vector<Ref<Image>> dims;  // over each of the controller's `buttons`, in its order
    Ref<Image> imgCounterFlash;    // over the mushroom counter

    [[nodiscard]] bool IsDimmed(std::size_t shopIndex) const;
    [[nodiscard]] bool IsFlashing() const;
    void Flash();

    // The scene's feedback, found by its object's name; none in a scene without one.
    [[nodiscard]] static const ShopFeedback* Find(const World& world);

private:
    void UpdateDims();
    int flashFramesLeft_ = 0;
};

}  // namespace sg
