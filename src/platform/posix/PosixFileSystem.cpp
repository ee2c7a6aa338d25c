// SPDX-License-Identifier: MIT
// The file system on POSIX systems (Linux, the BSDs, macOS, Android): open, read,
// write, fsync, rename, mkdir, mkdtemp, flock.
#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace sg {

namespace {

// Carries out file work through direct system calls and turns a failing errno into a status with
// text and number, an empty status meaning success. CreateTempFile, Write, Sync, Close, Rename and
// SyncFolder are single steps that a caller can chain, in that order, to replace a file without
// exposing a half-written one. The class keeps no state between calls, so an open descriptor
// belongs to the caller until Close. FolderLock stands apart: it owns its descriptor, and the lock
// lasts as long as that stays open.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr std::size_t kReadChunk = 64 * 1024;

FileStatus Error(const std::string& what, const std::string& path, int error) {
    return FileStatus{what + " " + path + ": " + std::strerror(error), error};
}

// Follows links, so a link to a folder counts as one; a failing stat counts as no folder.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileContents ReadFailure(const std::string& what, const std::string& path, int error) {
    FileContents contents;
    FileStatus status = Error(what, path, error);
    contents.error = std::move(status.error);
    contents.code = error;
    return contents;
}

}  // namespace

FileContents PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so a pipe put in the file's place cannot hold the game up; no
    // links followed, so the game reads only what is in its own folder.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (descriptor < 0) {
        // A missing file is an outcome of its own with no error text, so callers can tell it from
        // a failed read.
        if (errno == ENOENT) {
            FileContents missing;
            missing.outcome = FileContents::Outcome::Missing;
            return missing;
        }
        // O_NOFOLLOW checks the last part of the path only; links among the parent folders are
        // still followed.
        if (errno == ELOOP) {
            FileContents link;
            link.error = path + " is a link, not a regular file";
            link.code = ELOOP;
            return link;
        }
        return ReadFailure("cannot open", path, errno);
    }
    FileContents contents;
    struct stat info {};
    // Inspects the open descriptor, not the path, so the file checked is the very one read below,
    // even if the name is moved meanwhile.
    if (::fstat(descriptor, &info) != 0) {
        contents = ReadFailure("cannot inspect", path, errno);
    } else if (!S_ISREG(info.st_mode)) {
        contents.error = path + " is not a regular file";
    } else {
        // What counts is what is read, not what the size said: the file may be
        // changing, and only the first maxBytes bytes are ever wanted. One byte more
        // tells whether the file goes on.
        std::size_t total = 0;
        for (;;) {
            // With maxBytes 10 this asks for 11 bytes. A file of 11 or more brings total to 11,
            // want to 0 and cut to true; a file of exactly 10 ends on a read of 0 and is not cut.
            const std::size_t want = maxBytes + 1 - total;
            if (want == 0) break;
            // Grows by at most one chunk at a time, so a generous maxBytes costs no memory for a
            // small file. After a short read the unused tail is filled first.
            if (contents.bytes.size() < total + std::min(want, kReadChunk))
                contents.bytes.resize(total + std::min(want, kReadChunk));
            const ssize_t count = ::read(descriptor, contents.bytes.data() + total, contents.bytes.size() - total);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                contents = ReadFailure("cannot read", path, errno);
                break;
            }
            if (count == 0) break;
            total += static_cast<std::size_t>(count);
        }
        if (contents.error.empty()) {
            contents.cut = total > maxBytes;
            // Drops the unfilled tail of the buffer and, when cut, the extra probing byte.
            contents.bytes.resize(contents.cut ? maxBytes : total);
            contents.outcome = FileContents::Outcome::Read;
        }
    }
    ::close(descriptor);
    if (contents.outcome != FileContents::Outcome::Read) contents.bytes.clear();
    return contents;
}

FileStatus PosixFileSystem::MakeFolder(const std::string& path, bool& made) {
    // A folder that already exists is a success with made false, so the caller knows which folders
    // are its own doing.
    made = ::mkdir(path.c_str(), kFolderMode) == 0;
    if (made || (errno == EEXIST && IsFolder(path))) return {};
    // When a regular file holds the name, "exists" would mislead, so the error says it is not a
    // folder.
    return Error("cannot create the folder", path, errno == EEXIST ? ENOTDIR : errno);
}

FileStatus PosixFileSystem::NarrowFolder(const std::string& path, std::optional<unsigned>& widerMode) {
    widerMode.reset();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Error("cannot inspect the folder", path, errno);
    const mode_t mode = info.st_mode & 07777;
    if ((mode & 077) == 0) return {};
    // A sticky folder is a shared one (/tmp): it is no one's alone to narrow.
    if (mode & S_ISVTX) return FileStatus{"the folder " + path + " is shared (sticky); its permissions stay", EPERM};
    // Clears the group and other bits and keeps the owner's: 0755 has 055 set under the mask 077,
    // becomes 0700, and widerMode reports 0755. widerMode is set only after a change that worked.
    if (::chmod(path.c_str(), mode & 07700) != 0) return Error("cannot change the permissions of", path, errno);
    widerMode = static_cast<unsigned>(mode);
    return {};
}

FileStatus PosixFileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return Error("cannot list the folder", path, errno);
    // readdir returns null both at the end and on an error, and only errno tells them apart, so it
    // is cleared before each call.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    // Saved first, since closedir may change errno. On an error, names keeps the entries read so
    // far.
    const int error = errno;
    ::closedir(folder);
    if (error != 0) return Error("cannot list the folder", path, error);
    return {};
}

FileStatus PosixFileSystem::CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) {
    std::string pattern = folder + "/" + prefix + ".XXXXXX";
    // Fills in the X's within pattern itself, which then holds the real name. Rename cannot cross
    // file systems, so a file meant to replace another belongs in the same folder.
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return Error("cannot create a file in", folder, errno);
    ::fchmod(descriptor, kFileMode);  // mkostemp's own mode already is 0600; this is for the record
    out.handle.descriptor = descriptor;
    out.path = pattern;
    return {};
}

FileStatus PosixFileSystem::CreateTempFolder(const std::string& parent, const std::string& prefix, std::string& path) {
    std::string pattern = parent + "/" + prefix + "-XXXXXX";
    // mkdtemp makes the folder with mode 0700; path is left alone on failure.
    if (!::mkdtemp(pattern.data())) return Error("cannot create a folder in", parent, errno);
    path = pattern;
    return {};
}

FileStatus PosixFileSystem::Write(FileHandle file, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    // One write may take only part of the bytes, so the rest is sent again from where it stopped.
    // After a failure, what was already written stays in the file.
    while (written < bytes.size()) {
        const ssize_t count = ::write(file.descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileStatus{std::string("cannot write: ") + std::strerror(errno), errno};
        written += static_cast<std::size_t>(count);
    }
    return {};
}

FileStatus PosixFileSystem::Sync(FileHandle file) {
    // Must come before Rename: otherwise a crash could leave the final name on a file whose
    // contents never reached the disk.
    if (::fsync(file.descriptor) != 0) return FileStatus{std::string("cannot sync: ") + std::strerror(errno), errno};
    return {};
}

FileStatus PosixFileSystem::Close(FileHandle file) {
    // On Linux the descriptor is released even when close reports an error, so it is
    // never retried.
    if (::close(file.descriptor) != 0 && errno != EINTR)
        return FileStatus{std::string("cannot close: ") + std::strerror(errno), errno};
    return {};
}

FileStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    // Replaces an existing target in one step, so other readers see either the old file or the new
    // one.
    if (::rename(from.c_str(), to.c_str()) != 0) return Error("cannot rename " + from + " to", to, errno);
    return {};
}

FileStatus PosixFileSystem::SyncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Error("cannot open the folder", folder, errno);
    FileStatus status;
    // A rename changes the folder, not the file, so the folder needs its own sync to outlast a
    // power cut. EINVAL means this file system cannot sync folders, and counts as success.
    if (::fsync(descriptor) != 0 && errno != EINVAL) status = Error("cannot sync the folder", folder, errno);
    ::close(descriptor);
    return status;
}

FileStatus PosixFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Error("cannot remove", path, errno);
    return {};
}

FileSystem& SystemFileSystem() {
    static PosixFileSystem files;
    return files;
}

// ---------------------------------------------------------------- the folder lock

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      outcome_(std::exchange(other.outcome_, Outcome::Failed)),
      error_(std::move(other.error_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        // Lets go of the lock held so far before taking over the other. The source is left with
        // -1, so its destructor closes nothing.
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        outcome_ = std::exchange(other.outcome_, Outcome::Failed);
        error_ = std::move(other.error_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);  // closing lets go of the lock
}

FolderLock FolderLock::Take(const std::string& folder) {
    FolderLock lock;
    const std::string path = folder + "/" + kFileName;
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kFileMode);
    if (descriptor < 0) {
        lock.error_ = Error("cannot open", path, errno).error;
        return lock;
    }
    int result = 0;
    do {
        // LOCK_NB returns at once instead of waiting for the holder. The lock belongs to this
        // opening of the file, so a second Take in the same process is refused too.
        result = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            lock.outcome_ = Outcome::InUse;
        } else {
            lock.error_ = Error("cannot lock", path, error).error;
        }
        return lock;
    }
    // Only a held lock keeps the descriptor; the failing paths above close it themselves. The lock
    // file stays on disk, and its presence alone means nothing.
    lock.descriptor_ = descriptor;
    lock.outcome_ = Outcome::Held;
    return lock;
}

}  // namespace sg
