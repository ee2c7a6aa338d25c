// POSIX files: open, read, write, fsync, rename, mkdir.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sg {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

FileStatus Error(const std::string& what, const std::string& path, int error) {
    return FileStatus{what + " " + path + ": " + std::strerror(error)};
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

FileContents PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
    FileContents contents;
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) {
            contents.outcome = FileContents::Outcome::Missing;
            return contents;
        }
        contents.error = Error("cannot open", path, errno).error;
        return contents;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        contents.error = Error("cannot inspect", path, errno).error;
    } else if (!S_ISREG(info.st_mode)) {
        contents.error = path + " is not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        contents.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // Read to the end, whatever the size said (the file may grow meanwhile), but
        // never past the limit: one byte more than the limit shows it was exceeded.
        contents.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t total = 0;
        for (;;) {
            if (total == contents.bytes.size()) {
                if (total > maxBytes) {
                    contents.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
                    break;
                }
                contents.bytes.resize(std::min(2 * total, maxBytes + 1));
            }
            ssize_t count = ::read(descriptor, contents.bytes.data() + total, contents.bytes.size() - total);
            if (count < 0 && errno == EINTR) continue;
            if (count < 0) {
                contents.error = Error("cannot read", path, errno).error;
                break;
            }
            if (count == 0) break;
            total += static_cast<std::size_t>(count);
        }
        if (contents.error.empty()) {
            contents.bytes.resize(total);
            contents.outcome = FileContents::Outcome::Read;
        }
    }
    ::close(descriptor);
    if (contents.outcome != FileContents::Outcome::Read) contents.bytes.clear();
    return contents;
}

FileStatus PosixFileSystem::CreateFolder(const std::string& path) {
    if (path.empty()) return FileStatus{"no folder given"};
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string part = path.substr(0, end);
        if (::mkdir(part.c_str(), kFolderMode) != 0 && !(errno == EEXIST && IsFolder(part)))
            return Error("cannot create the folder", part, errno == EEXIST ? ENOTDIR : errno);
        if (end == std::string::npos) return {};
    }
}

FileStatus PosixFileSystem::CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) {
    std::string pattern = folder + "/" + prefix + ".XXXXXX";
    int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) return Error("cannot create a file in", folder, errno);
    ::fchmod(descriptor, kFileMode);  // mkostemp's own mode already is 0600; this is for the record
    out.handle.descriptor = descriptor;
    out.path = pattern;
    return {};
}

FileStatus PosixFileSystem::Write(FileHandle file, std::span<const std::uint8_t> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(file.descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return FileStatus{std::string("cannot write: ") + std::strerror(errno)};
        written += static_cast<std::size_t>(count);
    }
    return {};
}

FileStatus PosixFileSystem::Sync(FileHandle file) {
    if (::fsync(file.descriptor) != 0) return FileStatus{std::string("cannot sync: ") + std::strerror(errno)};
    return {};
}

FileStatus PosixFileSystem::Close(FileHandle file) {
    // On Linux the descriptor is released even when close reports an error, so it is
    // never retried.
    if (::close(file.descriptor) != 0 && errno != EINTR)
        return FileStatus{std::string("cannot close: ") + std::strerror(errno)};
    return {};
}

FileStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return Error("cannot rename " + from + " to", to, errno);
    return {};
}

FileStatus PosixFileSystem::SyncFolder(const std::string& folder) {
    int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Error("cannot open the folder", folder, errno);
    FileStatus status;
    if (::fsync(descriptor) != 0) status = Error("cannot sync the folder", folder, errno);
    ::close(descriptor);
    return status;
}

FileStatus PosixFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) return Error("cannot remove", path, errno);
    return {};
}

}  // namespace sg
