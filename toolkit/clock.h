#pragma once
// Every notion of time goes through a clock: the system's for the program, a manual one
// for tests, where waiting jumps virtual time forward.
#include <cstdint>

namespace kw {

using Micros = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros Now() const = 0;
    // Pass time until `until` (a paced repaint); never spins.
    virtual void SleepUntil(Micros until) = 0;
};

class SystemClock final : public Clock {
public:
    Micros Now() const override;
    void SleepUntil(Micros until) override;
};

class ManualClock final : public Clock {
public:
    Micros Now() const override { return now_; }
    void SleepUntil(Micros until) override { AdvanceTo(until); }
    void AdvanceTo(Micros t) {
        if (t > now_) now_ = t;
    }
    void Advance(Micros d) { AdvanceTo(now_ + d); }

private:
    Micros now_ = 0;
};

}  // namespace kw
