// libdecor 0.1.1 (Debian 12) marks the part of a decoration surface that changed after it
// commits the surface, so each new picture of the title bar goes to the compositor with the
// previous picture's change. The decoration is first drawn at scale 1, before its surfaces
// have entered an output; on an output of scale 2 it is drawn anew at scale 2, and that
// picture goes with the first one's change, 632 x 24 buffer pixels, which at scale 2 are only
// a part of it: a compositor that repaints only what changed (weston drawing with pixman)
// shows the new title bar over the left 632 pixels and keeps the old one beside it.
//
// Drawn twice more straight away, the last picture goes with the whole of the one before.
// The decoration's surfaces take effect with the window's own next frame, so the pictures
// between are never seen: the window's next frame shows the last, all of it.
#include "platform/linux/decoration.h"

#include <SDL.h>

#include <string>

namespace kw::platform {

namespace {

// On Wayland SDL tells of an exposed window only when the decoration asks for it.
int RedrawDecoration(void*, SDL_Event* e) {
    static bool redrawing = false;  // the redraws below ask in turn
    if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_EXPOSED || redrawing) return 1;
    SDL_Window* window = SDL_GetWindowFromID(e->window.windowID);
    if (!window) return 1;
    redrawing = true;
    // The decoration draws itself anew when its title changes.
    const std::string title = SDL_GetWindowTitle(window);
    SDL_SetWindowTitle(window, (title + " ").c_str());
    SDL_SetWindowTitle(window, title.c_str());
    redrawing = false;
    return 1;
}

}  // namespace

void RedrawDecorationWhenAsked() { SDL_AddEventWatch(RedrawDecoration, nullptr); }

}  // namespace kw::platform
