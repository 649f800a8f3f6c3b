#include "web/recorder/browser_files.h"

#include <emscripten.h>

#include <system_error>

namespace kw {

namespace {

// The file, read from the page's memory, becomes a download under its own name; then it is
// dropped, as the browser holds its copy.
EM_JS(void, OfferDownload, (const char* path), {
    const file = UTF8ToString(path);
    const name = file.split('/').pop();
    const url = URL.createObjectURL(new Blob([FS.readFile(file)], { type: 'application/octet-stream' }));
    const link = Object.assign(document.createElement('a'), { href: url, download: name });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
});

// The browser's file picker, opened by the click on Import (which lets the page open it): the
// size of the first `most` bytes of the file picked, -1 when none was.
EM_ASYNC_JS(int, PickFile, (int most), {
    const input = Object.assign(document.createElement('input'), { type: 'file', accept: '.kwendo-voice' });
    const file = await new Promise(resolve => {
        input.addEventListener('change', () => resolve(input.files[0] || null));
        input.addEventListener('cancel', () => resolve(null));
        input.click();
    });
    if (!file) return -1;
    Module.picked = new Uint8Array(await file.slice(0, most).arrayBuffer());
    return Module.picked.length;
});
EM_JS(void, TakePicked, (std::uint8_t* into), {
    HEAPU8.set(Module.picked, into);
    Module.picked = null;
});

}  // namespace

BrowserFiles PageBrowserFiles() {
    return {[](const std::filesystem::path& exported) {
                OfferDownload(exported.c_str());
                std::error_code ignored;
                std::filesystem::remove(exported, ignored);
            },
            [](std::size_t most) -> std::optional<std::vector<std::uint8_t>> {
                const int size = PickFile(static_cast<int>(most));
                if (size < 0) return std::nullopt;
                std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
                if (size > 0) TakePicked(bytes.data());
                return bytes;
            }};
}

}  // namespace kw
