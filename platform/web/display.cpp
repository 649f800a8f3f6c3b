// The browser's display is the page's canvas: it is always there, and never goes away.
#include <SDL.h>

#include <cstdio>

#include "toolkit/platform.h"

namespace kw::platform {

bool StartDisplay(const char* appName) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::fprintf(stderr, "%s: cannot draw on the page (%s).\n", appName, SDL_GetError());
    return false;
}

}  // namespace kw::platform
