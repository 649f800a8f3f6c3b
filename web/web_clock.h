#pragma once
// The browser's clock. Its sleep hands the page back to the browser (the pump waits under
// Asyncify), so frames reach the screen and nothing spins.
#include <functional>

#include "toolkit/clock.h"
#include "web/paced_time.h"

namespace kw {

class WebClock final : public Clock {
public:
    // The program's time and its paced sleeps, at the desktop's pace however late the browser
    // wakes the page (PacedTime).
    Micros Now() const override;
    void SleepUntil(Micros until) override;
    // Runs before every sleep, told how long it will be: the last chance to put the frame on
    // the canvas before the browser shows it.
    void BeforeSleep(std::function<void(Micros)> hook) { beforeSleep_ = std::move(hook); }

private:
    std::function<void(Micros)> beforeSleep_;
    // The browser's shortest timer is 4 ms; a late wake of more than 20 ms is a page that was
    // in the background.
    PacedTime pace_{4'000, 20'000};
};

}  // namespace kw
