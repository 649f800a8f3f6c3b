// Windows: the desktop is there as long as the user is signed in, and SDL's own driver draws
// on it; it never goes away under a running program. Should SDL fail to start, the user is
// told in a box, having no console to read the line on.
#include <SDL.h>

#include <cstdio>

#include "platform/windows/tell_user.h"
#include "toolkit/platform.h"

namespace kw::platform {

bool StartDisplay(const char* appName) {
    // Where standard error leads to a file or a pipe, Windows' C library would hold the
    // program's reports back until it ends; unbuffered, as C has it.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    TellUser(DisplayLine(appName, std::string("cannot open a window (") + SDL_GetError() + ")"), Problem::Yes);
    return false;
}

}  // namespace kw::platform
