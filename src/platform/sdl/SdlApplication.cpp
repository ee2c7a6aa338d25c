// SPDX-License-Identifier: MIT
// Opening addresses, sharing and full screen on a desktop.
#include "platform/sdl/SdlApplication.h"

#include <cstdio>

#include <SDL.h>

#include "platform/Log.h"

namespace sg {

void SdlApplication::Warn(const std::string& text) const {
    if (log_) {
        log_->Warning(text);
    } else {
        // The text is an argument, not the format, since an address in it may hold percent signs.
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void SdlApplication::OpenAddress(const std::string& url) {
    // Success means only that the system took the request; a page that later fails to load gives
    // no warning.
    if (SDL_OpenURL(url.c_str()) != 0) Warn("SDL: cannot open " + url + ": " + SDL_GetError());
}

void SdlApplication::Share(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Warn(std::string("SDL: cannot copy the link: ") + SDL_GetError());
        return;
    }
    // Set only after a successful copy; sharing again restarts the full time.
    noticeShown_ = clock_.Now();
}

void SdlApplication::SetFullScreen(bool fullScreen) {
    Application::SetFullScreen(fullScreen);
    if (applyFullScreen_) applyFullScreen_(fullScreen);
}

std::string_view SdlApplication::GetNotice() const {
    if (!noticeShown_) return {};
    const double shownFor = clock_.Now() - *noticeShown_;
    // Shared at 10.0, the notice shows at 11.9 and is gone at 12.0; a clock set back before 10.0
    // hides it too.
    if (shownFor < 0.0 || shownFor >= kNoticeSeconds) return {};
    return kLinkCopied;
}

}  // namespace sg
