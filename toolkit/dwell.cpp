#include "toolkit/dwell.h"

#include <algorithm>

namespace kw {

void Dwell::PointerOver(Control* target, Micros now) {
    if (target == target_) return;
    target_ = target;
    since_ = now;
    chosen_ = false;
}

void Dwell::Restart(Micros now) { since_ = now; }

std::optional<double> Dwell::Filled(Micros now, Micros length) const {
    if (!target_ || chosen_) return std::nullopt;
    if (length <= 0) return 1.0;
    return std::clamp(static_cast<double>(now - since_) / static_cast<double>(length), 0.0, 1.0);
}

Control* Dwell::TakeChosen(Micros now, Micros length) {
    if (!target_ || chosen_ || now - since_ < length) return nullptr;
    chosen_ = true;
    return target_;
}

}  // namespace kw
