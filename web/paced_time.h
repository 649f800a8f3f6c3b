#pragma once
// The program's time on the browser's timers, which wake a sleeper late, and never sooner than
// a shortest sleep after a timer set from another timer's callback (as every sleep here is).
// The program's time trails the browser's by what the last sleep overran, so its pacing goes
// on as if the sleep had ended on time, and the next sleep is that much shorter. A sleep
// shorter than a timer can be is left to the next wait, for which the pacing keeps it: the
// 2 ms slide steps then run two or more at a time, at the desktop's pace on average.
#include <functional>

#include "toolkit/clock.h"

namespace kw {

class PacedTime {
public:
    // Sleeps at least `length`; answers the browser's time when it woke.
    using Sleep = std::function<Micros(Micros length)>;

    PacedTime(Micros shortestSleep, Micros mostMadeUp) : shortest_(shortestSleep), mostMadeUp_(mostMadeUp) {}
    Micros Now(Micros browserNow) const { return browserNow - lag_; }
    void SleepUntil(Micros until, Micros browserNow, const Sleep& sleep);

private:
    const Micros shortest_;
    // More than a late wake-up: a page that was in the background. That time is not made up.
    const Micros mostMadeUp_;
    Micros lag_ = 0;
};

}  // namespace kw
