// SPDX-License-Identifier: MIT
// The application in a browser page: addresses open in a new tab, and sharing copies
// the text to the browser's clipboard with the desktop's "Link copied" notice.
#pragma once

#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/sdl/SdlApplication.h"

namespace sg {

class BrowserApplication final : public Application {
public:
    explicit BrowserApplication(const Clock& clock) : desktop_(clock) {}

    // SDL opens an address in a new tab of the browser (window.open).
    void OpenAddress(const std::string& url) override { desktop_.OpenAddress(url); }
    void Share(const std::string& text) override;

    void SetLog(Log* log) noexcept {
        log_ = log;
        desktop_.SetLog(log);
    }
    [[nodiscard]] std::string_view GetNotice() const { return desktop_.GetNotice(); }

private:
    // The notice and SDL's own copy of the text (SDL keeps it in the page's memory, as
    // it has no clipboard of the browser to reach).
    SdlApplication desktop_;
    Log* log_ = nullptr;
};

}  // namespace sg
