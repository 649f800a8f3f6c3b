#include "toolkit/timer.h"

#include <algorithm>

#include "toolkit/application.h"

namespace kw {

Timer::Timer(Component* owner, std::string name) : Component(owner, std::move(name)) {
    Application.AddTimer(this);
    Restart();
}

Timer::~Timer() { Application.RemoveTimer(this); }

Micros Timer::Period() const { return Micros{std::max(interval_, kPlatformTickMs)} * 1000; }

void Timer::Restart() {
    Application.DropTick(this);
    due_ = Application.GetClock().Now() + Period();
}

void Timer::SetInterval(unsigned ms) {
    if (ms == interval_) return;
    interval_ = ms;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

}  // namespace kw
