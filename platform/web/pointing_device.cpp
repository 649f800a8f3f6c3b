// The browser: the tap that started the program proves a pointing device; without one,
// the browser's own answer about pointers.
#include <emscripten.h>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

EM_JS(int, PageKnowsPointer, (), {
    return (Module.pointerSeen || matchMedia('(any-pointer: fine), (any-pointer: coarse)').matches) ? 1 : 0;
});

}  // namespace

bool PointingDevicePresent() { return PageKnowsPointer() != 0; }

}  // namespace kw::platform
