// SPDX-License-Identifier: MIT
// What the message box shows for each kind of message: its text, and either a
// question's two answers or a report's one "OK".
#pragma once

#include <string_view>

#include "battle/GameEnums.h"

namespace sg {

struct MessageLayout {
    std::string_view text;  // on lblMessage
    std::string_view yes;   // a question's answers on btYesMessage and btNoMessage; empty for a report
    std::string_view no;
    std::string_view ok;    // a report's one answer on btYesOnlyMessage; empty for a question

    [[nodiscard]] bool IsQuestion() const noexcept { return !yes.empty(); }
};

[[nodiscard]] MessageLayout MessageLayoutOf(EMessageType kind) noexcept;

}  // namespace sg
