// SPDX-License-Identifier: MIT
// The message box's layout on its own: each kind's text and answers.
#include <gtest/gtest.h>

#include <string>

#include "menus/MessageLayout.h"

namespace sg {
namespace {

TEST(MessageLayout, AQuestionHasTwoAnswersAndAReportOneOk) {
    const struct {
        EMessageType kind;
        std::string text, yes, no, ok;
    } cases[] = {
        {EMessageType::DOYOUEXIT, "DO YOU WANT EXIT?", "YES", "NO", ""},
        {EMessageType::LOST, "LOST", "", "", "OK"},
        {EMessageType::RATEUS, "RATE US!", "RATE", "LATER", ""},
        {EMessageType::WIN, "WIN", "", "", "OK"},
        {EMessageType::CANNONGUN, "WANT TO WATCH THE VIDEO TO FIRE THE BALL?", "YES", "NO", ""},
        {static_cast<EMessageType>(9), "", "", "", "OK"},  // outside the enum: an empty report
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const MessageLayout layout = MessageLayoutOf(c.kind);
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.yes, c.yes);
        EXPECT_EQ(layout.no, c.no);
        EXPECT_EQ(layout.ok, c.ok);
        EXPECT_EQ(layout.IsQuestion(), !c.yes.empty());
    }
}

}  // namespace
}  // namespace sg
