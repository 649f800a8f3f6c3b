#include "web/web_backend.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "toolkit/breath.h"

namespace kw {

namespace {

// Resolves at the page's next input (once SDL's own handlers have queued it: a task later)
// or after `ms` (none when negative).
EM_ASYNC_JS(void, AwaitPageInput, (double ms), {
    const kinds = ['mousedown', 'mouseup', 'mousemove', 'touchstart', 'touchend', 'touchmove', 'keydown',
                   'visibilitychange', 'resize'];
    await new Promise(resolve => {
        let timer = 0;
        const done = () => {
            clearTimeout(timer);
            for (const kind of kinds) removeEventListener(kind, wake, true);
            resolve();
        };
        const wake = () => setTimeout(done, 0);
        for (const kind of kinds) addEventListener(kind, wake, true);
        if (ms >= 0) timer = setTimeout(done, ms);
    });
});

// True once the browser has drawn a display frame since the last call that answered true.
EM_JS(int, BrowserShowedLastFrame, (), {
    if (Module.kwendoFrameAwaited) return 0;
    Module.kwendoFrameAwaited = true;
    requestAnimationFrame(() => { Module.kwendoFrameAwaited = false; });
    return 1;
});

// The page's canvas takes the pixels of `part` from the program's memory.
EM_JS(void, PutOnCanvas, (const std::uint32_t* pixels, int x, int y, int width, int height), {
    if (!Module.kwendoCanvas2d) Module.kwendoCanvas2d = Module.canvas.getContext('2d');
    const part = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    Module.kwendoCanvas2d.putImageData(new ImageData(part, width, height), x, y);
});

// One display frame at 60 Hz: a sleep as long sees the browser draw.
constexpr Micros kDisplayFrame = 16'667;
// Rows of the frame put on the canvas at once.
constexpr int kBand = 144;

}  // namespace

void WebBackend::Present(const Canvas& frame, const Rect& changed) {
    changed_ = frame_ == &frame ? changed_.Union(changed) : changed;
    frame_ = &frame;
}

void WebBackend::Show() {
    if (!frame_) return;
    const Canvas& frame = *frame_;
    const Rect whole{0, 0, frame.Width(), frame.Height()};
    const Rect part = cleared_ ? whole : changed_.Intersect(whole);
    frame_ = nullptr;
    cleared_ = false;
    if (part.Empty()) return;
    // In bands, with a pause between where long work may pause (the first frame, before the tap).
    for (int top = part.y; top < part.Bottom(); top += kBand) {
        if (top > part.y) Breathe();
        const int height = std::min(kBand, part.Bottom() - top);
        // The frame's pixels are 0xAARRGGBB; the canvas's bytes run red, green, blue, alpha.
        shown_.resize(static_cast<std::size_t>(part.w) * static_cast<std::size_t>(height));
        std::uint32_t* to = shown_.data();
        for (int y = top; y < top + height; ++y) {
            const Pixel* from = frame.Pixels() + static_cast<std::ptrdiff_t>(y) * whole.w + part.x;
            for (int x = 0; x < part.w; ++x) {
                const std::uint32_t p = from[x];
                *to++ = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
            }
        }
        PutOnCanvas(shown_.data(), part.x, top, part.w, height);
    }
}

void WebBackend::ShowBeforeSleep(Micros length) {
    if (frame_ && (length >= kDisplayFrame || BrowserShowedLastFrame())) Show();
}

bool WebBackend::WaitInput(std::optional<Micros> deadline) {
    Show();
    SDL_PumpEvents();
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        if (!deadline) {
            AwaitPageInput(-1);
            return true;
        }
        const Micros left = *deadline - clock_.Now();
        if (left <= 0) return true;
        AwaitPageInput(static_cast<double>(left) / 1000.0);
    }
    return true;
}

}  // namespace kw
