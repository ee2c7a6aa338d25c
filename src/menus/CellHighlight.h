// SPDX-License-Identifier: MIT
// The cell under the pointer, while a battle runs and a defender is selected: framed in
// green when a tap would place there, in red when the cell is taken (with the REMOVE
// tool, only a taken cell, in red: a tap takes its defender off). Nothing is framed
// where a tap would reach something else (a button, a box, a waiting mushroom).
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Model.h"
#include "platform/UI.h"

namespace sg {

class CanvasUI;
class CubeS;

class CellHighlight final : public Behaviour<CellHighlight> {
public:
    static constexpr Color kFree{0.30f, 0.95f, 0.35f, 1.0f};
    static constexpr Color kTaken{0.95f, 0.22f, 0.16f, 1.0f};
    static constexpr const char* kObjectName = "cellHighlight";

private:
    friend class Behaviour<CellHighlight>;  // the base sees which hooks are filled
    void FrameStep() override;              // follows the pointer

public:
    // --- Scene-wired ---
    Ref<CanvasUI> canvasUI;
    Ref<PointerArea> fieldArea;  // a point where it is on top is one the field takes
    Ref<Model> frame;            // the frame on the field, its shapes in one colour

    // The cell framed now: the one a tap at the pointer would reach; none when nothing
    // is framed.
    [[nodiscard]] CubeS* GetCell() const;

    [[nodiscard]] static const CellHighlight* Find(const World& world);

private:
    void Paint(Color color);
};

}  // namespace sg
