// The browser's display is the page's canvas: it is always there.
#include <SDL.h>

#include <cstdio>

#include "toolkit/sdl_display.h"

namespace kw {

bool StartDisplay(const char* appName) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::fprintf(stderr, "%s: cannot draw on the page (%s).\n", appName, SDL_GetError());
    return false;
}

}  // namespace kw
