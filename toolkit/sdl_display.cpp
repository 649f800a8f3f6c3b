#include "toolkit/sdl_display.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kw {

namespace {

std::string lostLine;  // ready before it is needed: the X connection may break at any time

std::string Line(const std::string& appName, const std::string& what) {
    return appName + ": " + what + ". " + appName + " needs a graphical desktop.\n";
}

// Xlib calls this when the connection to the X server breaks, and would end the program
// itself after it. Ending here, at once, leaves the window and the audio thread to the
// system: without a display there is nothing left to do.
int DisplayGone(Display*) {
    const ssize_t written = write(STDERR_FILENO, lostLine.data(), lostLine.size());
    (void)written;
    _exit(1);
}

// A request about a window that has just gone (closing the window races with the desktop's
// last messages to it) is no reason to end the program, as Xlib's own handler would.
int RequestRefused(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool StartDisplay(const char* appName) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    std::string missing;
    if (!driverChosen && !x11 && !wayland) {
        missing = "no display to open the window on (DISPLAY is not set)";
    } else {
        // With no Wayland display named, only X: a probe for Wayland would print noise.
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (x11) {
            // Before SDL's video: SDL passes refused requests on to the handler it finds, and
            // puts that one back as it closes the display, when the last refusals come in.
            lostLine = Line(appName, std::string("the display \"") + x11 + "\" has gone away");
            XSetIOErrorHandler(DisplayGone);
            XSetErrorHandler(RequestRefused);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (driverChosen)
                missing = std::string("cannot open a window (") + SDL_GetError() + ")";
            else if (wayland)
                missing = std::string("cannot reach the display \"") + wayland + "\" (WAYLAND_DISPLAY)";
            else
                missing = std::string("cannot reach the display \"") + x11 + "\" (DISPLAY)";
        }
    }
    if (!missing.empty()) {
        std::fputs(Line(appName, missing).c_str(), stderr);
        return false;
    }
    return true;
}

}  // namespace kw
