// SPDX-License-Identifier: MIT
// The focus of the keys and a game controller: on a button that a tap would reach now
// (in menus, message boxes, overlays) or, in a battle, on a shown cell of the field
// (the cell cursor). The arrows and the pad move it, and a tap on it is a pointer tap
// at its point, so it reaches exactly what a finger there would: the mushroom over
// the cell, a placement, the button.
//
// It is outlined only while the keys were used last: the first press after the
// pointer only shows where it is. A focus that a tap could no longer reach (a box
// opened over it, its screen closed) moves on its own: to a box's answer, back to the
// button a screen had when it was left, to the last cell of the field, to a screen's
// first choice, or to what lies nearest.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/FocusMove.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class World;

class FocusNavigator final : public Behaviour<FocusNavigator> {
private:
    friend class Behaviour<FocusNavigator>;  // the base sees which hooks are filled
    void FrameStep() override;               // keeps the focus reachable; the outline follows it

public:
    static constexpr float kOutlineMargin = 7.0f;  // points round what is focused

    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<Image> imgFocus;  // the outline, over everything else on the screen
    // Where the focus goes when it has to move: a box's or an overlay's answer whenever
    // one is shown (the box's confirming one, the pause's RESUME), and a screen's first
    // choice the first time it is shown (the main screen's CAMPAIGN); in these orders.
    std::vector<Ref<Button>> answers;
    std::vector<Ref<Button>> firstChoices;

    void Move(Direction direction);
    void Tap();
    // Enter's part: a tap on the focus when it is shown; false when it is not.
    bool TapIfShown();

    [[nodiscard]] bool IsShown() const;
    // What has the focus, or would have it now where it has gone (as the next frame
    // or key moves it), or none.
    [[nodiscard]] const SceneObject* GetFocused() const;

    // The scene's navigator, found by its object's name; none in a scene without one.
    [[nodiscard]] static FocusNavigator* Find(const World& world);
    static constexpr const char* kObjectName = "focusNavigator";

private:
    struct Target {
        SceneObject* object = nullptr;
        Vector2 point{0.0f};  // where a tap reaches it
        Vector2 size{0.0f};   // of its outline
        bool isCell = false;
    };

    bool Reveal();  // true when the focus was not shown: the press only shows it
    [[nodiscard]] std::vector<Target> FindTargets() const;
    [[nodiscard]] std::optional<Target> TargetOf(SceneObject& object) const;
    [[nodiscard]] std::optional<Target> CurrentTarget();  // the focus, moved on when unreachable
    [[nodiscard]] std::optional<Target> ChooseFocus(const std::vector<Target>& targets) const;
    [[nodiscard]] Vector2 PointToTap(const Target& target) const;
    void SetFocus(const Target& target);

    Ref<SceneObject> focus_;
    // What had the focus last on each screen, by the panel that blocks the pointer
    // under it, so going back to a screen goes back to its button.
    struct Remembered {
        Ref<SceneObject> layer;
        Ref<SceneObject> focus;
    };
    [[nodiscard]] static SceneObject* LayerOf(const SceneObject& object);

    std::vector<Remembered> remembered_;
    Ref<SceneObject> lastCell_;  // where the cursor goes back to on the field
    Vector2 lastPoint_{640.0f, 360.0f};
    bool revealed_ = false;
    std::uint64_t revealedAtPress_ = 0;  // the pointer's presses when the focus was shown
};

}  // namespace sg
