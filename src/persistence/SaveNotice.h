// SPDX-License-Identifier: MIT
// The line on screen that tells the player when progress is not being kept: shown for
// a few seconds over every screen, taking no pointer input, so play goes on under it.
#pragma once

#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UI.h"

namespace sg {

class SaveNotice final : public Behaviour<SaveNotice> {
public:
    static constexpr double kShownSeconds = 6.0;  // wall clock

    void FrameStep() override;  // hides the line once its time is up

    // --- Scene-wired ---
    Ref<SceneObject> pnlNotice;  // the strip, hidden until there is something to say
    Ref<Text> lblNotice;

    void Show(const std::string& text);
    // The text on screen, or none.
    [[nodiscard]] std::optional<std::string> GetShownText() const;

private:
    Timestamp shownAt_;
};

}  // namespace sg
