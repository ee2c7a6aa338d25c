// SPDX-License-Identifier: MIT
// IndexedDB behind Emscripten's IDBFS: the folder is read in once, under a lock that
// other tabs of the site see, and written back after each durable save, one write-back
// at a time.
#include "platform/web/BrowserStorage.h"

#include <utility>

#include <emscripten.h>

namespace sg {
namespace {

std::function<void(StorageOutcome)>& PendingLoad() {
    static std::function<void(StorageOutcome)> then;
    return then;
}

}  // namespace
}  // namespace sg

extern "C" {

// Called by the page when the folder has been read in (or cannot be).
EMSCRIPTEN_KEEPALIVE void sg_browser_storage_loaded(int outcome) {
    std::function<void(sg::StorageOutcome)> then = std::exchange(sg::PendingLoad(), nullptr);
    if (then) then(static_cast<sg::StorageOutcome>(outcome));
}

}  // extern "C"

// clang-format off
// The outcomes are StorageOutcome's values: 0 Loaded, 1 InUse, 2 Unusable.
EM_JS(void, sg_mount_and_read, (const char* folderText, int lockWaitMs), {
    const folder = UTF8ToString(folderText);
    Module.sgStorage = { folder: folder, usable: false, writing: false, again: false };
    const read = () => {
        try {
            FS.mkdirTree(folder);
            FS.mount(IDBFS, {}, folder);
        } catch (error) {
            console.warn("STORAGE: the browser's storage cannot be mounted (" + error + "); progress is not kept");
            _sg_browser_storage_loaded(2);
            return;
        }
        FS.syncfs(true, (error) => {
            if (error) {
                console.warn("STORAGE: the saves cannot be read from the browser's storage (" + error + "); progress is not kept");
            } else {
                Module.sgStorage.usable = true;
            }
            _sg_browser_storage_loaded(error ? 2 : 0);
        });
    };
    // Every tab of the site shares the storage: one game holds it, for as long as its
    // page lives (the lock goes with the page). A reloaded page waits a moment for the
    // page it replaces to let go.
    if (!navigator.locks || typeof AbortSignal.timeout !== "function") {
        console.warn("STORAGE: this browser cannot tell other tabs that the saves are in use");
        read();
        return;
    }
    navigator.locks.request("saves:" + folder, { signal: AbortSignal.timeout(lockWaitMs) }, () => {
        read();
        return new Promise(() => {});  // held until the page goes
    }).catch((error) => {
        if (error.name === "TimeoutError") {
            _sg_browser_storage_loaded(1);
        } else {
            console.warn("STORAGE: the saves cannot be locked (" + error + "); progress is not kept");
            _sg_browser_storage_loaded(2);
        }
    });
});

// A write-back asked for while one runs is done once more afterwards, so the last
// save always reaches the storage and two never run at once.
EM_JS(void, sg_write_back, (), {
    const storage = Module.sgStorage;
    if (!storage || !storage.usable) return;
    if (storage.writing) {
        storage.again = true;
        return;
    }
    storage.writing = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) console.warn("STORAGE: the saves could not be written to the browser's storage (" + error + ")");
        if (storage.again) {
            storage.again = false;
            run();
        } else {
            storage.writing = false;
        }
    });
    run();
});

EM_JS(int, sg_is_writing_back, (), {
    return Module.sgStorage && (Module.sgStorage.writing || Module.sgStorage.again) ? 1 : 0;
});
// clang-format on

namespace sg {

void LoadBrowserStorage(const std::string& folder, std::function<void(StorageOutcome)> then) {
    PendingLoad() = std::move(then);
    sg_mount_and_read(folder.c_str(), kLockWaitMilliseconds);
}

bool IsBrowserStorageBusy() { return sg_is_writing_back() != 0; }

FileStatus BrowserFileSystem::SyncFolder(const std::string& folder) {
    FileStatus status = PosixFileSystem::SyncFolder(folder);
    if (status) sg_write_back();
    return status;
}

}  // namespace sg
