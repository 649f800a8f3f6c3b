#include "web/paced_time.h"

#include <algorithm>

namespace kw {

void PacedTime::SleepUntil(Micros until, Micros browserNow, const Sleep& sleep) {
    // Until `until` on the browser's clock: what the last sleep overran is made up here.
    const Micros length = until - browserNow;
    if (length < shortest_) return;
    lag_ = std::clamp<Micros>(sleep(length) - until, 0, mostMadeUp_);
}

}  // namespace kw
