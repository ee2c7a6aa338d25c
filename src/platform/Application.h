// SPDX-License-Identifier: MIT
// What the game asks of the application around it: quitting, web addresses, sharing.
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

private:
    bool quitRequested_ = false;
};

}  // namespace sg
