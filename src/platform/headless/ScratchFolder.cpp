// SPDX-License-Identifier: MIT
// Making and removing a scratch folder.
#include "platform/headless/ScratchFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"

namespace sg {

// Ties a temporary folder to an object's lifetime. If either step of making it fails, path_ stays
// empty and the destructor removes nothing; otherwise it removes the whole tree and ignores
// errors.
ScratchFolder::ScratchFolder(std::string_view owner) {
    std::error_code failed;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(failed);
    if (failed) return;
    std::string made;
    if (SystemFileSystem().CreateTempFolder(temporary.string(), std::string(owner), made)) path_ = made;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace sg
