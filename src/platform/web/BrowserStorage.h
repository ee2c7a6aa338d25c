// The data folder in the browser's persistent storage (IndexedDB): read in before the
// game starts, written back whenever a save has made its files durable.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/FileSystem.h"

namespace sg {

// Mounts `folder` on the page's persistent storage and reads its files in; `then` runs
// once that is done, with false when the storage cannot be used (the browser refuses
// IndexedDB): then nothing may be written back, or the files it holds could be lost.
void LoadBrowserStorage(const std::string& folder, std::function<void(bool loaded)> then);

// Whether files are being written back now (a test waits for it before a reload).
[[nodiscard]] bool IsBrowserStorageBusy();

// The POSIX calls on the page's in-memory files, with one addition: a synced folder
// is also written back to the browser's storage, so that what a save made durable
// survives a reload or a closed tab.
class BrowserFileSystem final : public FileSystem {
public:
    [[nodiscard]] bool Exists(const std::string& path) override { return files_.Exists(path); }
    [[nodiscard]] FileContents ReadFile(const std::string& path, std::size_t maxBytes) override {
        return files_.ReadFile(path, maxBytes);
    }
    FileStatus CreateFolder(const std::string& path) override { return files_.CreateFolder(path); }
    FileStatus CreateTempFile(const std::string& folder, const std::string& prefix, TempFile& out) override {
        return files_.CreateTempFile(folder, prefix, out);
    }
    FileStatus Write(FileHandle file, std::span<const std::uint8_t> bytes) override { return files_.Write(file, bytes); }
    FileStatus Sync(FileHandle file) override { return files_.Sync(file); }
    FileStatus Close(FileHandle file) override { return files_.Close(file); }
    FileStatus Rename(const std::string& from, const std::string& to) override { return files_.Rename(from, to); }
    FileStatus SyncFolder(const std::string& folder) override;
    FileStatus Remove(const std::string& path) override { return files_.Remove(path); }

private:
    PosixFileSystem files_;
};

}  // namespace sg
