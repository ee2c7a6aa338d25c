// The file operations of the private data folder: whole-file reads, and the single
// steps of an atomic replacement, each of which can fail on its own (a test double
// fails any one of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sg {

// The outcome of one step: empty when it worked, otherwise what went wrong.
struct FileStatus {
    std::string error;

    [[nodiscard]] bool IsOk() const noexcept { return error.empty(); }
    explicit operator bool() const noexcept { return IsOk(); }
};

struct FileHandle {
    int descriptor = -1;
};

struct TempFile {
    FileHandle handle;
    std::string path;
};

struct FileContents {
    enum class Outcome { Read, Missing, Failed };
    Outcome outcome = Outcome::Failed;
    std::vector<std::uint8_t> bytes;  // for Read
    std::string error;                // for Failed
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    [[nodiscard]] virtual bool Exists(const std::string& path) = 0;
    // The whole file; a file larger than maxBytes fails without being read.
    [[nodiscard]] virtual FileContents ReadFile(const std::string& path, std::size_t maxBytes) = 0;
    // Creates the folder and any missing parents owner-only (0700); an existing folder is fine.
    virtual FileStatus CreateFolder(const std::string& path) = 0;
    // A new, empty, owner-only (0600) file with a unique name starting with prefix.
    virtual FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) = 0;
    virtual FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) = 0;  // all of them
    virtual FileStatus Sync(FileHandle file) = 0;   // to the device
    virtual FileStatus Close(FileHandle file) = 0;  // the handle is gone even when it fails
    virtual FileStatus Rename(const std::string& from, const std::string& to) = 0;  // replaces `to` atomically
    virtual FileStatus SyncFolder(const std::string& folder) = 0;  // makes renames in it durable
    virtual FileStatus Remove(const std::string& path) = 0;
};

// The POSIX implementation.
class PosixFileSystem final : public FileSystem {
public:
    [[nodiscard]] bool Exists(const std::string& path) override;
    [[nodiscard]] FileContents ReadFile(const std::string& path, std::size_t maxBytes) override;
    FileStatus CreateFolder(const std::string& path) override;
    FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) override;
    FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) override;
    FileStatus Sync(FileHandle file) override;
    FileStatus Close(FileHandle file) override;
    FileStatus Rename(const std::string& from, const std::string& to) override;
    FileStatus SyncFolder(const std::string& folder) override;
    FileStatus Remove(const std::string& path) override;
};

}  // namespace sg
