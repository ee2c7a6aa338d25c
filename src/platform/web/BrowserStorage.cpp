// IndexedDB behind Emscripten's IDBFS: the folder is read in once and written back
// after each durable save, one write-back at a time.
#include "platform/web/BrowserStorage.h"

#include <utility>

#include <emscripten.h>

namespace sg {
namespace {

std::function<void(bool)>& PendingLoad() {
    static std::function<void(bool)> then;
    return then;
}

}  // namespace
}  // namespace sg

extern "C" {

// Called by the page when the folder has been read in.
EMSCRIPTEN_KEEPALIVE void sg_browser_storage_loaded(int loaded) {
    std::function<void(bool)> then = std::exchange(sg::PendingLoad(), nullptr);
    if (then) then(loaded != 0);
}

}  // extern "C"

// clang-format off
EM_JS(void, sg_mount_and_read, (const char* folderText), {
    const folder = UTF8ToString(folderText);
    Module.sgStorage = { folder: folder, usable: false, writing: false, again: false };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.warn("STORAGE: the browser's storage cannot be mounted (" + error + "); progress is not kept");
        _sg_browser_storage_loaded(0);
        return;
    }
    FS.syncfs(true, (error) => {
        if (error) {
            console.warn("STORAGE: the saves cannot be read from the browser's storage (" + error + "); progress is not kept");
        } else {
            Module.sgStorage.usable = true;
        }
        _sg_browser_storage_loaded(error ? 0 : 1);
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

void LoadBrowserStorage(const std::string& folder, std::function<void(bool loaded)> then) {
    PendingLoad() = std::move(then);
    sg_mount_and_read(folder.c_str());
}

bool IsBrowserStorageBusy() { return sg_is_writing_back() != 0; }

FileStatus BrowserFileSystem::SyncFolder(const std::string& folder) {
    FileStatus status = files_.SyncFolder(folder);
    if (status) sg_write_back();
    return status;
}

}  // namespace sg
