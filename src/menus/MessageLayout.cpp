// SPDX-License-Identifier: MIT
// The message box's texts and answers, kind by kind.
#include "menus/MessageLayout.h"

namespace sg {

namespace {
constexpr std::string_view kOk = "OK";
}

MessageLayout MessageLayoutOf(EMessageType kind) noexcept {
    switch (kind) {
        case EMessageType::DOYOUEXIT: return {"DO YOU WANT EXIT?", "YES", "NO", {}};
        case EMessageType::LOST: return {"LOST", {}, {}, kOk};
        case EMessageType::RATEUS: return {"RATE US!", "RATE", "LATER", {}};
        case EMessageType::WIN: return {"WIN", {}, {}, kOk};
        case EMessageType::CANNONGUN: return {"WANT TO WATCH THE VIDEO TO FIRE THE BALL?", "YES", "NO", {}};
    }
    return {{}, {}, {}, kOk};  // a value outside the enum: an empty report
}

}  // namespace sg
