// SPDX-License-Identifier: MIT
// A file system held in memory: for games that must leave nothing on disk (the sim's
// runs) and for feeding chosen bytes to the start-up (the fuzz targets).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace sg {

class MemoryFileSystem final : public FileSystem {
public:
    // Puts a file in place as it is, with its folder.
    void PutFile(const std::string& path, std::vector<std::uint8_t> bytes);
    // The bytes of a file, or none.
    [[nodiscard]] const std::vector<std::uint8_t>* FindFile(const std::string& path) const;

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

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::set<std::string> folders_;
    std::map<int, std::string> open_;  // descriptor -> path
    int nextDescriptor_ = 3;
    unsigned nextTemp_ = 0;
};

}  // namespace sg
