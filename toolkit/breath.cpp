#include "toolkit/breath.h"

#include <utility>

namespace kw {

namespace {

std::function<void()> taken;

}  // namespace

void SetBreath(std::function<void()> breath) { taken = std::move(breath); }

void Breathe() {
    if (taken) taken();
}

}  // namespace kw
