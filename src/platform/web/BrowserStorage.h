// SPDX-License-Identifier: MIT
// The data folder in the browser's persistent storage (IndexedDB): read in before the
// game starts, by one tab at a time, and written back whenever a save has made its
// files durable.
#pragma once

#include <functional>
#include <string>

#include "platform/posix/PosixFileSystem.h"

namespace sg {

enum class StorageOutcome {
    Loaded,    // the saves are in, and this page alone writes them back
    InUse,     // another tab's game holds them: two would overwrite each other's progress
    Unusable,  // the browser refuses its storage: nothing may be written back, or the files it holds could be lost
};

// How long a page waits for the saves' lock, so that a reloaded page finds the lock of
// the page it replaces gone.
inline constexpr int kLockWaitMilliseconds = 3000;

// Takes the saves' lock, mounts `folder` on the page's persistent storage and reads its
// files in; `then` runs once that is done or cannot be.
void LoadBrowserStorage(const std::string& folder, std::function<void(StorageOutcome)> then);

// Whether files are being written back now (a test waits for it before a reload).
[[nodiscard]] bool IsBrowserStorageBusy();

// The POSIX calls on the page's in-memory files, with one addition: a synced folder
// is also written back to the browser's storage, so that what a save made durable
// survives a reload or a closed tab.
class BrowserFileSystem final : public PosixFileSystem {
public:
    FileStatus SyncFolder(const std::string& folder) override;
};

}  // namespace sg
