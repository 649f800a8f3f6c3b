#pragma once
// A timer of the window: ticks every Interval ms while enabled, as events of the pump.
#include "toolkit/clock.h"
#include "toolkit/component.h"

namespace kw {

// No timer fires sooner than the platform tick: a 1 ms timer ticks every 15 ms.
constexpr unsigned kPlatformTickMs = 15;

class Timer : public Component {
public:
    Timer(Component* owner, std::string name);
    ~Timer() override;

    unsigned Interval() const { return interval_; }
    // A different interval starts a fresh period; the same one changes nothing.
    void SetInterval(unsigned ms);
    bool Enabled() const { return enabled_; }
    // Enabling starts a fresh period; disabling drops a tick not yet handled.
    void SetEnabled(bool enabled);

    NotifyEvent OnTimer;

private:
    friend class TApplication;
    bool Running() const { return enabled_ && interval_ > 0; }
    Micros Period() const;
    void Restart();

    unsigned interval_ = 1000;
    bool enabled_ = true;
    bool tickPending_ = false;
    Micros due_ = 0;
};

}  // namespace kw
