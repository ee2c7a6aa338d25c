// SPDX-License-Identifier: MIT
// What the game asks of the application around it: quitting, web addresses, sharing,
// full screen.
#pragma once

#include <string>
#include <vector>

namespace sg {

class Application {
public:
    virtual ~Application() = default;
    virtual void Quit() { quitRequested_ = true; }
    virtual void OpenAddress(const std::string& url) = 0;
    virtual void Share(const std::string& text) = 0;
    [[nodiscard]] bool IsQuitRequested() const noexcept { return quitRequested_; }
    void ClearQuit() noexcept { quitRequested_ = false; }
    // A wish: a window follows it, an application without one only remembers it.
    virtual void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    [[nodiscard]] bool IsFullScreen() const noexcept { return fullScreen_; }

private:
    bool quitRequested_ = false;
    bool fullScreen_ = false;
};

}  // namespace sg
