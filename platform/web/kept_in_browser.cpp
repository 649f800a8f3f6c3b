// The page: the game's own folder in memory (emscripten's file system), kept in IndexedDB.
#include "platform/web/kept_in_browser.h"

#include <emscripten.h>

#include <cerrno>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

// Mounts the folder from IndexedDB: 0 when it is there, else 1. The page is told each time the
// folder is as IndexedDB keeps it (Module.keptInBrowser).
EM_ASYNC_JS(int, MountKept, (const char* folder), {
    const path = UTF8ToString(folder);
    try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        return 1;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => false);
    const fault = await new Promise(resolve => FS.syncfs(true, resolve));
    if (fault) return 1;
    if (Module.keptInBrowser) Module.keptInBrowser();
    return 0;
});

// Writes the folder's changes to IndexedDB in one transaction: 0 when they are kept, 1 when
// the browser refused them for want of space, else 2. A refused transaction keeps
// nothing of them; the folder in memory is then put back as IndexedDB holds it, so that the
// recorder shows what is kept. (Emscripten's own sync never answers when a transaction is
// aborted, as a refused quota does at its end: the abort is watched here.)
EM_ASYNC_JS(int, WriteKept, (const char* folder), {
    const db = IDBFS.dbs[UTF8ToString(folder)];
    if (!db) return 2;
    const opened = db.transaction;
    let settle;
    const fault = await new Promise(resolve => {
        settle = resolve;
        db.transaction = function(...args) {
            const transaction = opened.apply(this, args);
            transaction.addEventListener('abort', () => settle(transaction.error || new DOMException('aborted', 'AbortError')));
            return transaction;
        };
        FS.syncfs(false, error => settle(error || null));
    }).finally(() => { delete db.transaction; });
    if (!fault) {
        if (Module.keptInBrowser) Module.keptInBrowser();
        return 0;
    }
    await new Promise(resolve => FS.syncfs(true, resolve));
    return fault.name === 'QuotaExceededError' ? 1 : 2;
});

}  // namespace

bool TakeKeptFromBrowser() { return MountKept(UserDataFolder().c_str()) == 0; }

std::error_code FlushFolder(const std::filesystem::path&) {
    const int fault = WriteKept(UserDataFolder().c_str());
    if (fault == 0) return {};
    return {fault == 1 ? ENOSPC : EIO, std::generic_category()};
}

}  // namespace kw::platform
