// The page has no desktop around it: the page itself sizes the canvas, and the browser
// puts it on the whole screen.
#include "toolkit/platform.h"

namespace kw::platform {

DesktopHints AskDesktopScale(SDL_Window*, int pixelsPerPoint) { return {.pixelsPerPoint = pixelsPerPoint}; }

void CoverScreenWithoutWindowManager(SDL_Window*) {}

}  // namespace kw::platform
