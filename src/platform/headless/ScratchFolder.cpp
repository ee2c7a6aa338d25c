// SPDX-License-Identifier: MIT
// Making and removing a scratch folder.
#include "platform/headless/ScratchFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace sg {

ScratchFolder::ScratchFolder(std::string_view owner) {
    std::error_code failed;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
    if (failed) return;
    std::string pattern = (temporary / (std::string(owner) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace sg
