// SPDX-License-Identifier: MIT
// The in-memory file system: files by path, folders by name, descriptors by number.
#include "platform/MemoryFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace sg {

namespace {

// Stands in for a disk with three tables: file bytes by path, a set of folder names, and open
// descriptors that map to paths. Paths are compared as plain strings, so two spellings of one
// place are two places. A temporary file is created under a folder already in the set, written and
// closed through its descriptor, then renamed to its final path. Failures come back as a message
// with an errno value.
std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

FileStatus NoSuch(const std::string& what, const std::string& path) {
    return FileStatus{what + " " + path + ": No such file or directory", ENOENT};
}

}  // namespace

void MemoryFileSystem::PutFile(const std::string& path, std::vector<std::uint8_t> bytes) {
    // The folder is recorded first because listing and temporary files look only at the folder
    // set, not at the paths of files.
    CreateFolder(ParentOf(path));
    files_[path] = std::move(bytes);
}

// The pointer refers into the map, so it survives changes to other files but not the removal or
// renaming of this one.
const std::vector<std::uint8_t>* MemoryFileSystem::FindFile(const std::string& path) const {
    const auto found = files_.find(path);
    return found == files_.end() ? nullptr : &found->second;
}

FileContents MemoryFileSystem::ReadFile(const std::string& path, std::size_t maxBytes) {
    FileContents contents;
    const auto found = files_.find(path);
    if (found == files_.end()) {
        // A folder is told apart from a missing path: it gets an error text, while a path in
        // neither table is reported as Missing.
        if (folders_.contains(path)) {
            contents.error = path + " is not a regular file";
            return contents;
        }
        contents.outcome = FileContents::Outcome::Missing;
        return contents;
    }
    contents.outcome = FileContents::Outcome::Read;
    // Set when the file is longer than the limit: with maxBytes 4, a file of 6 bytes returns its
    // first 4 and cut is true, while a file of exactly 4 is not cut.
    contents.cut = found->second.size() > maxBytes;
    contents.bytes.assign(found->second.begin(), found->second.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, found->second.size())));
    return contents;
}

FileStatus MemoryFileSystem::MakeFolder(const std::string& path, bool& made) {
    made = false;
    // A file already at that path blocks the folder, so one name is not entered here as both.
    if (files_.contains(path)) return FileStatus{"cannot create the folder " + path + ": Not a directory", ENOTDIR};
    // The insert reports whether the name was new, so making an existing folder succeeds with made
    // false.
    made = folders_.insert(path).second;
    return {};
}

// Folders here carry no permission bits, so there is nothing to narrow and widerMode stays empty;
// only existence is checked.
FileStatus MemoryFileSystem::NarrowFolder(const std::string& path, std::optional<unsigned>& widerMode) {
    widerMode.reset();
    if (!folders_.contains(path)) return NoSuch("cannot inspect the folder", path);
    return {};
}

FileStatus MemoryFileSystem::ListFolder(const std::string& path, std::vector<std::string>& names) {
    names.clear();
    if (!folders_.contains(path)) return NoSuch("cannot list the folder", path);
    const std::string prefix = path + "/";
    // Lists direct children that are files: for folder "a", "a/x" gives "x", while "a/b/y" is
    // passed over because a slash follows the prefix. Subfolders are not listed. Names come out
    // sorted, since the map is ordered by path.
    for (const auto& [file, bytes] : files_)
        if (file.rfind(prefix, 0) == 0 && file.find('/', prefix.size()) == std::string::npos)
            names.push_back(file.substr(prefix.size()));
    return {};
}

FileStatus MemoryFileSystem::CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) {
    if (!folders_.contains(folder)) return NoSuch("cannot create a file in", folder);
    char suffix[8];
    // The remainder keeps the number to six digits, which with the terminator fits the eight-byte
    // buffer. The counter is shared with CreateTempFolder.
    std::snprintf(suffix, sizeof suffix, "%06u", nextTemp_++ % 1000000u);
    out.path = folder + "/" + prefix + "." + suffix;
    out.handle.descriptor = nextDescriptor_++;
    files_[out.path].clear();
    open_[out.handle.descriptor] = out.path;
    return {};
}

FileStatus MemoryFileSystem::CreateTempFolder(const std::string& parent, const std::string& prefix, std::string& path) {
    if (!folders_.contains(parent)) return NoSuch("cannot create a folder in", parent);
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%06u", nextTemp_++ % 1000000u);
    path = parent + "/" + prefix + "-" + suffix;
    folders_.insert(path);
    return {};
}

FileStatus MemoryFileSystem::Write(FileHandle file, std::span<const std::uint8_t> bytes) {
    const auto found = open_.find(file.descriptor);
    if (found == open_.end()) return FileStatus{"cannot write: Bad file descriptor", EBADF};
    // Bytes are added at the end of the file at the descriptor's path; there is no seek position.
    std::vector<std::uint8_t>& contents = files_[found->second];
    contents.insert(contents.end(), bytes.begin(), bytes.end());
    return {};
}

// Nothing is buffered, so a sync only checks that the descriptor is open.
FileStatus MemoryFileSystem::Sync(FileHandle file) {
    if (!open_.contains(file.descriptor)) return FileStatus{"cannot sync: Bad file descriptor", EBADF};
    return {};
}

FileStatus MemoryFileSystem::Close(FileHandle file) {
    if (open_.erase(file.descriptor) == 0) return FileStatus{"cannot close: Bad file descriptor", EBADF};
    return {};
}

FileStatus MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    const auto found = files_.find(from);
    if (found == files_.end()) return NoSuch("cannot rename " + from + " to", to);
    // The bytes are taken out before the erase, which destroys the entry they lived in. An
    // existing target is replaced.
    std::vector<std::uint8_t> bytes = std::move(found->second);
    files_.erase(found);
    files_[to] = std::move(bytes);
    return {};
}

FileStatus MemoryFileSystem::SyncFolder(const std::string& folder) {
    // The current folder and the root count as present even when nobody has made them.
    if (!folders_.contains(folder) && folder != "." && folder != "/") return NoSuch("cannot open the folder", folder);
    return {};
}

FileStatus MemoryFileSystem::Remove(const std::string& path) {
    if (files_.erase(path) == 0) return NoSuch("cannot remove", path);
    return {};
}

}  // namespace sg
