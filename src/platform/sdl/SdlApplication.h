// SPDX-License-Identifier: MIT
// The desktop application: the system browser for addresses, the clipboard for sharing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/Clock.h"

namespace sg {

class Log;

class SdlApplication final : public Application {
public:
    static constexpr double kNoticeSeconds = 2.0;
    static constexpr std::string_view kLinkCopied = "Link copied";

    // The notice is timed on the game's wall clock, so a scripted run shows it
    // exactly as long as the script's clock says.
    explicit SdlApplication(const Clock& clock) : clock_(clock) {}

    void OpenAddress(const std::string& url) override;
    // Desktops have no share sheet: the text goes to the clipboard and a short
    // notice says so.
    void Share(const std::string& text) override;

    void SetFullScreen(bool fullScreen) override;
    // What makes the window follow the full-screen wish; until set it is only kept.
    void SetWindowMode(std::function<void(bool fullScreen)> apply) { applyFullScreen_ = std::move(apply); }

    // Where failures are told; until set they go to stderr.
    void SetLog(Log* log) noexcept { log_ = log; }
    // The notice to draw over everything now, or empty.
    [[nodiscard]] std::string_view GetNotice() const;

private:
    void Warn(const std::string& text) const;

    const Clock& clock_;
    Log* log_ = nullptr;
    std::optional<Timestamp> noticeShown_;
    std::function<void(bool)> applyFullScreen_;
};

}  // namespace sg
