#include "web/web_clock.h"

#include <emscripten.h>

#include <algorithm>

namespace kw {

namespace {
// More than a late wake-up: a page put in the background. That time is not made up.
constexpr Micros kMostOverrunRepaid = 20'000;
// The browser's timers wake no sooner than 4 ms after a timer set from another timer's
// callback, as every sleep here is. A shorter sleep is left for later: the slides' 2 ms
// steps then run two at a time, and the pace stays the same.
constexpr Micros kShortestSleep = 4'000;
}  // namespace

Micros WebClock::Now() const { return static_cast<Micros>(emscripten_get_now() * 1000.0); }

void WebClock::SleepUntil(Micros until) {
    const Micros target = until - overrun_;
    Micros now = Now();
    if (target - now >= kShortestSleep) {
        if (beforeSleep_) beforeSleep_(target - now);
        emscripten_sleep(static_cast<unsigned>((target - now + 999) / 1000));
        now = Now();
        overrun_ = 0;
    }
    // Skipped, the sleep repaid some of the overrun, or it is owed to the next one; taken,
    // it may have made a new overrun.
    if (now >= target) overrun_ = std::clamp<Micros>(overrun_ + now - until, 0, kMostOverrunRepaid);
}

}  // namespace kw
