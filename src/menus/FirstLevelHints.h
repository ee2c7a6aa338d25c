// SPDX-License-Identifier: MIT
// Short hints for a newcomer on the first campaign level, until it has been won once:
// where to tap to place the selected defender, that a mushroom is tapped to collect
// it, that the first creature is stopped by a fighter in its lane, and that a locked
// shop button opens in a later level.
//
// A hint is text over the field and takes no pointer input, so it never stands in
// the way of a tap.
#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class PauseMenu;
class World;

class FirstLevelHints final : public Behaviour<FirstLevelHints> {
public:
    static constexpr double kLockedHintSeconds = 4.0;  // wall clock

private:
    friend class Behaviour<FirstLevelHints>;  // the base sees which hooks are filled
    void Start() override;      // watches the shop strip and the taps on the field
    void FrameStep() override;  // shows the hint that fits the moment

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<PauseMenu> pauseMenu;
    Ref<PointerArea> fieldArea;  // the battle screen's field, to see what a tap did
    Ref<SceneObject> pnlHint;    // the hint's backing, shown with it
    Ref<Text> lblHint;

    // The first campaign level, never won in this progress.
    [[nodiscard]] bool IsFirstLevel() const;
    // The hint on screen, or none.
    [[nodiscard]] std::optional<std::string> GetShownHint() const;
    void Refresh();

    [[nodiscard]] static const FirstLevelHints* Find(const World& world);
    static constexpr const char* kObjectName = "firstLevelHints";

private:
    void NoteProgress();  // what the player has done once needs no hint again
    void OnShopClick(const Button& button);
    [[nodiscard]] std::string ChooseHint() const;  // empty when none fits
    [[nodiscard]] bool IsMushroomShown() const;

    bool hasPlaced_ = false;
    bool hasCollected_ = false;
    bool hasPlacedFighter_ = false;  // anything but a worker
    std::optional<Timestamp> lockedClickedAt_;
};

}  // namespace sg
