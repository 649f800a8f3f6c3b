// The page has no desktop around it: the page itself sizes the canvas, and the browser
// puts it on the whole screen.
#include "toolkit/platform.h"

namespace kw::platform {

DesktopHints AskDesktopScale(NativeWindow*, int pixelsPerPoint) { return {.pixelsPerPoint = pixelsPerPoint}; }

void CoverScreenWithoutWindowManager(NativeWindow*) {}

}  // namespace kw::platform
