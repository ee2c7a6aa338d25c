// SPDX-License-Identifier: MIT
// A data folder of a headless run's own: made fresh, removed with what it holds.
#pragma once

#include <string>
#include <string_view>

namespace sg {

class ScratchFolder {
public:
    // A new folder under the system's temporary folder, its name begun with `owner`
    // (the program or test that makes it); its path is empty when none could be made.
    explicit ScratchFolder(std::string_view owner);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::string& Path() const noexcept { return path_; }
    [[nodiscard]] std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

}  // namespace sg
