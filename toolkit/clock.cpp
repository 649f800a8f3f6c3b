#include "toolkit/clock.h"

#include <chrono>
#include <thread>

namespace kw {

Micros SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepUntil(Micros until) {
    Micros left = until - Now();
    if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(left));
}

}  // namespace kw
