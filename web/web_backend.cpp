#include "web/web_backend.h"

#include <SDL.h>
#include <emscripten.h>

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

// One display frame at 60 Hz: a sleep as long sees the browser draw.
constexpr Micros kDisplayFrame = 16'667;

}  // namespace

void WebBackend::Present(const Canvas& frame, const Rect& changed) {
    changed_ = frame_ == &frame ? changed_.Union(changed) : changed;
    frame_ = &frame;
}

void WebBackend::Show() {
    if (frame_) sdl_.Present(*frame_, changed_);
    frame_ = nullptr;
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
