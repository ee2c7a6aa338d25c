// SPDX-License-Identifier: MIT
// What every file system does alike: a folder made with its parents, one step at a time.
#include "platform/FileSystem.h"

#include <cerrno>

namespace sg {

namespace {
std::string ParentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

FileStatus FileSystem::CreateFolder(const std::string& path) {
    if (path.empty()) return FileStatus{"no folder given", EINVAL};
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        bool made = false;
        if (FileStatus status = MakeFolder(part, made); !status) return status;
        // The new entry in the parent survives a power cut only once the parent is
        // synced; without it the first save could vanish with its folder.
        if (made)
            if (FileStatus synced = SyncFolder(ParentOf(part)); !synced) return synced;
        if (end == std::string::npos) return {};
    }
}

Replacement ReplaceFile(FileSystem& files, const std::string& folder, const std::string& name,
                        std::span<const std::uint8_t> bytes) {
    using Outcome = Replacement::Outcome;
    if (FileStatus made = files.CreateFolder(folder); !made) return {Outcome::NotReplaced, made};
    TempFile temp;
    if (FileStatus created = files.CreateTempFile(folder, name, temp); !created) return {Outcome::NotReplaced, created};
    FileStatus status = files.Write(temp.handle, bytes);
    if (status) status = files.Sync(temp.handle);
    FileStatus closed = files.Close(temp.handle);
    if (status) status = closed;
    if (status) status = files.Rename(temp.path, folder + "/" + name);
    if (!status) {
        files.Remove(temp.path);  // best effort; the next start removes what is left
        return {Outcome::NotReplaced, status};
    }
    if (FileStatus synced = files.SyncFolder(folder); !synced) return {Outcome::ReplacedNotSynced, synced};
    return {};
}

}  // namespace sg
