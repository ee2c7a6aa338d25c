// SPDX-License-Identifier: MIT
// The file system on POSIX systems: the one SystemFileSystem() gives there (the
// browser's adds the write-back of a synced folder).
#pragma once

#include "platform/FileSystem.h"

namespace sg {

class PosixFileSystem : public FileSystem {
public:
    [[nodiscard]] FileContents ReadFile(const std::string& path, std::size_t maxBytes) override;
    FileStatus MakeFolder(const std::string& path, bool& made) override;
    FileStatus NarrowFolder(const std::string& path, std::optional<unsigned>& widerMode) override;
    FileStatus ListFolder(const std::string& path, std::vector<std::string>& names) override;
    FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) override;
    FileStatus CreateTempFolder(const std::string& parent, const std::string& prefix, std::string& path) override;
    FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) override;
    FileStatus Sync(FileHandle file) override;
    FileStatus Close(FileHandle file) override;
    FileStatus Rename(const std::string& from, const std::string& to) override;
    FileStatus SyncFolder(const std::string& folder) override;
    FileStatus Remove(const std::string& path) override;
};

}  // namespace sg
