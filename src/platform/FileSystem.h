// SPDX-License-Identifier: MIT
// The file operations of the private data folder: bounded whole-file reads, and the
// single steps of an atomic replacement, each of which can fail on its own (a test
// double fails any one of them); the only calls of the game that differ by system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sg {

// The outcome of one step: empty when it worked, otherwise what went wrong and the
// system's error number (0 when there is none), from which a caller tells a full disk
// from a read-only one.
struct FileStatus {
    std::string error;
    int code = 0;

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
    std::vector<std::uint8_t> bytes;  // for Read: at most the bound asked for
    bool cut = false;                 // for Read: the file goes on past the bound
    std::string error;                // for Failed
    int code = 0;                     // for Failed: the system's error number, or 0
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The first maxBytes bytes of a regular file (cut tells when there are more).
    // Missing only when there is no such name; a link, a pipe, a folder or any error
    // of opening, inspecting or reading is Failed. Never waits on a pipe.
    [[nodiscard]] virtual FileContents ReadFile(const std::string& path, std::size_t maxBytes) = 0;
    // Creates the folder and any missing parents owner-only (0700), each made durable
    // in its parent (synced), so that a file saved in it survives a power cut; an
    // existing folder is fine, anything else at the path is not.
    FileStatus CreateFolder(const std::string& path);
    // One folder, owner-only, whose parent exists; `made` tells whether it is new.
    virtual FileStatus MakeFolder(const std::string& path, bool& made) = 0;
    // Takes group and other permissions away from an existing folder; `widerMode` is
    // the old mode when it had any. A shared (sticky) folder such as /tmp is refused.
    virtual FileStatus NarrowFolder(const std::string& path, std::optional<unsigned>& widerMode) = 0;
    // The names in a folder (no "." or "..").
    virtual FileStatus ListFolder(const std::string& path, std::vector<std::string>& names) = 0;
    // A new, empty, owner-only (0600) file named prefix + "." + six letters or digits.
    virtual FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) = 0;
    // A new, empty, owner-only (0700) folder in `parent` named prefix + "-" + six letters
    // or digits; `path` is its path.
    virtual FileStatus CreateTempFolder(const std::string& parent, const std::string& prefix, std::string& path) = 0;
    virtual FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) = 0;  // all of them
    virtual FileStatus Sync(FileHandle file) = 0;   // to the device
    virtual FileStatus Close(FileHandle file) = 0;  // the handle is gone even when it fails
    virtual FileStatus Rename(const std::string& from, const std::string& to) = 0;  // replaces `to` atomically
    // Makes renames in it durable; a file system that cannot sync a folder (EINVAL)
    // is not a failure, since there is nothing more to be done on it.
    virtual FileStatus SyncFolder(const std::string& folder) = 0;
    virtual FileStatus Remove(const std::string& path) = 0;
};

// Replaces folder/name with `bytes` atomically: a temporary file in the same folder,
// written, synced and closed, renamed over the old one, the folder synced. Whatever
// fails, the old file stays as it was, but for a failed sync of the folder, which
// comes after the new file is in place.
struct Replacement {
    enum class Outcome { Replaced, NotReplaced, ReplacedNotSynced };
    Outcome outcome = Outcome::Replaced;
    FileStatus status;  // what failed, for all but Replaced
};
Replacement ReplaceFile(FileSystem& files, const std::string& folder, const std::string& name,
                        std::span<const std::uint8_t> bytes);

// The file system of the machine the game runs on, one for the whole program
// (PosixFileSystem, src/platform/posix/; another system brings its own).
FileSystem& SystemFileSystem();

// One game per data folder: an advisory lock on the file "lock" in it, held for as
// long as this object lives. A second game on the same folder finds it in use. Taken
// by the system's own means (flock, in src/platform/posix/PosixFileSystem.cpp).
class FolderLock {
public:
    enum class Outcome { Held, InUse, Failed };

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    static constexpr const char* kFileName = "lock";

    // Never waits: a folder held by another game gives InUse at once.
    static FolderLock Take(const std::string& folder);

    [[nodiscard]] Outcome GetOutcome() const noexcept { return outcome_; }
    [[nodiscard]] bool IsHeld() const noexcept { return outcome_ == Outcome::Held; }
    [[nodiscard]] const std::string& GetError() const noexcept { return error_; }  // for Failed

private:
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::Failed;
    std::string error_;
};

}  // namespace sg
