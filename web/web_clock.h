#pragma once
// The browser's clock. Its sleep hands the page back to the browser (the pump waits under
// Asyncify), so frames reach the screen and nothing spins.
#include "toolkit/clock.h"

namespace kw {

class WebClock final : public Clock {
public:
    Micros Now() const override;
    // The browser wakes a sleeper a few milliseconds late at best; what one sleep overran is
    // taken off the next ones, so that the slides keep the desktop's pace.
    void SleepUntil(Micros until) override;

private:
    Micros overrun_ = 0;
};

}  // namespace kw
