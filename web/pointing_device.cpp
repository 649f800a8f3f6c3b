// The browser: the tap that started the program proves a pointing device; without one,
// the browser's own answer about pointers.
#include <emscripten.h>

#include "app/mouse_present.h"

namespace {

EM_JS(int, PageKnowsPointer, (), {
    return (Module.pointerSeen || matchMedia('(any-pointer: fine), (any-pointer: coarse)').matches) ? 1 : 0;
});

}  // namespace

bool SystemHasPointingDevice() { return PageKnowsPointer() != 0; }

bool (*MousePresentQuery)() = SystemHasPointingDevice;

bool MousePresent() { return MousePresentQuery(); }
