#pragma once
// Choosing by resting the pointer: a rest on one target for the dwell time chooses it, once;
// moving onto another target (or off every target) begins again. Moves within the target
// keep the rest, so that the tremble of a head pointer or of a gaze does not cancel it.
#include <optional>

#include "toolkit/clock.h"

namespace kw {

class Control;

class Dwell {
public:
    // The pointer is over `target` (nullptr: over nothing that can be chosen) at `now`.
    void PointerOver(Control* target, Micros now);
    // The rest on the current target begins again at `now` (it cannot be chosen just now); a
    // target chosen already stays chosen.
    void Restart(Micros now);
    // The target has been chosen another way (a click): no rest runs on it until the pointer
    // has been over another.
    void Finish() { chosen_ = true; }
    // How far the rest has come, 0 to 1 of `length`; nothing while no rest is running.
    std::optional<double> Filled(Micros now, Micros length) const;
    // The target whose rest is complete at `now`; once per rest, nullptr otherwise.
    Control* TakeChosen(Micros now, Micros length);
    Control* Target() const { return target_; }

private:
    Control* target_ = nullptr;
    Micros since_ = 0;
    bool chosen_ = false;  // this rest has chosen already
};

}  // namespace kw
