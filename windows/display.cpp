// Windows: the desktop is always there while the user is signed in; SDL's own driver draws
// on it. Should SDL fail to start, the user is told in a box, having no console to read.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "toolkit/sdl_display.h"
#include "windows/message.h"

namespace kw {

bool StartDisplay(const char* appName) {
    // Where standard error leads to a file or a pipe, Windows' C library would hold the
    // program's reports back until it ends; unbuffered, as C has it.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    TellUser(std::string(appName) + ": cannot open a window (" + SDL_GetError() + ").\n");
    return false;
}

}  // namespace kw
