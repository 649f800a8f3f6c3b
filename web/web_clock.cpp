#include "web/web_clock.h"

#include <emscripten.h>

namespace kw {

namespace {
Micros BrowserNow() { return static_cast<Micros>(emscripten_get_now() * 1000.0); }
}  // namespace

Micros WebClock::Now() const { return pace_.Now(BrowserNow()); }

void WebClock::SleepUntil(Micros until) {
    pace_.SleepUntil(until, BrowserNow(), [this](Micros length) {
        if (beforeSleep_) beforeSleep_(length);
        emscripten_sleep(static_cast<unsigned>((length + 999) / 1000));
        return BrowserNow();
    });
}

}  // namespace kw
