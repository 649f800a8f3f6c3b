// The Linux desktop's display: X, or Wayland where a compositor offers a seat.
#include <SDL.h>
#include <X11/Xlib.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/linux/decoration.h"
#include "platform/linux/wayland_seats.h"
#include "toolkit/platform.h"

namespace kw::platform {

namespace {

// Xlib calls this when the connection to the X server breaks, and would end the program
// itself after it.
int DisplayGone(Display*) { ReportLostDisplay(); }

// SDL reports a broken Wayland connection as a request to quit. Whether the compositor has
// gone or the window was closed tells a new connection to it.
int WaylandQuit(void*, SDL_Event* e) {
    if (e->type != SDL_QUIT) return 1;
    if (wl_display* d = wl_display_connect(nullptr)) {
        wl_display_disconnect(d);
        return 1;
    }
    ReportLostDisplay();
}

// SDL 2.26 sets up the pointer of the compositor's first seat without looking whether it
// offers one, and so ends the program on a compositor without a seat (a headless one).
// SDL itself tells of a compositor it cannot reach.
bool WaylandWithoutSeat() {
    const std::optional<WaylandSeats> seats = AskWaylandSeats();
    return seats && seats->count == 0;
}

// A request about a window that has just gone (closing the window races with the desktop's
// last messages to it) is no reason to end the program, as Xlib's own handler would.
int RequestRefused(Display*, XErrorEvent*) { return 0; }

// Starts SDL's video; what keeps the window from opening, or nothing.
std::string StartVideo(const std::string& appName) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (!chosen && !x11 && !wayland) return "no display to open the window on (DISPLAY is not set)";
    // With no Wayland display named, only X: a probe for Wayland would print noise.
    if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // SDL takes X first where both are named, unless told to take Wayland.
    const bool waylandFirst = wayland && (chosen ? std::strstr(chosen, "wayland") != nullptr : !x11);
    if (waylandFirst && WaylandWithoutSeat()) {
        if (!x11) return std::string("the display \"") + wayland + "\" has no pointer, keyboard or touch screen (no seat)";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    }
    if (x11) {
        // Before SDL's video: SDL passes refused requests on to the handler it finds, and
        // puts that one back as it closes the display, when the last refusals come in.
        PrepareLostDisplayReport(appName, x11);
        XSetIOErrorHandler(DisplayGone);
        XSetErrorHandler(RequestRefused);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (chosen) return std::string("cannot open a window (") + SDL_GetError() + ")";
        if (wayland) return std::string("cannot reach the display \"") + wayland + "\" (WAYLAND_DISPLAY)";
        return std::string("cannot reach the display \"") + x11 + "\" (DISPLAY)";
    }
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0) {
        // Chosen by SDL_VIDEODRIVER alone, Wayland's display goes by its usual name.
        PrepareLostDisplayReport(appName, wayland ? wayland : "wayland-0");
        SDL_AddEventWatch(WaylandQuit, nullptr);
        RedrawDecorationWhenAsked();
        // A Wayland window has no framebuffer of its own: SDL draws it through a renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    }
    return "";
}

}  // namespace

bool StartDisplay(const char* appName) {
    const std::string missing = StartVideo(appName);
    if (missing.empty()) return true;
    std::fputs(DisplayLine(appName, missing).c_str(), stderr);
    return false;
}

}  // namespace kw::platform
