// The display as the program starts it, asked about a window that is already gone, as the
// desktop's last messages to a closing window are. The refusal comes in as the display
// closes, after SDL has put back the error handler it found: the program must still end
// with status 0.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

#include "toolkit/platform.h"

int main() {
    if (!kw::platform::StartDisplay("refused_request")) return 2;
    SDL_Window* window = SDL_CreateWindow("refused", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        std::fprintf(stderr, "no X window: %s\n", SDL_GetError());
        return 2;
    }
    Display* display = info.info.x11.display;
    const ::Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = gone;
    message.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &message);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
