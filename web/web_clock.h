#pragma once
// The browser's clock. Its sleep hands the page back to the browser (the pump waits under
// Asyncify), so frames reach the screen and nothing spins.
#include <functional>

#include "toolkit/clock.h"

namespace kw {

class WebClock final : public Clock {
public:
    Micros Now() const override;
    // The browser wakes a sleeper a few milliseconds late at best; what one sleep overran is
    // taken off the next ones, so that the slides keep the desktop's pace.
    void SleepUntil(Micros until) override;
    // Runs before every sleep, told how long it will be: the last chance to put the frame on
    // the canvas before the browser shows it.
    void BeforeSleep(std::function<void(Micros)> hook) { beforeSleep_ = std::move(hook); }

private:
    std::function<void(Micros)> beforeSleep_;
    Micros overrun_ = 0;
};

}  // namespace kw
