// What the Linux desktop tells about a window beyond SDL's own answers: the scale it asks
// for (Xft.dpi, GDK_SCALE), and whether a window manager runs to put a window on the whole screen.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/sdl_window.h"

namespace kw::platform {

namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

// The X display and window behind an SDL window; none when SDL runs elsewhere (Wayland).
X11Window AsX11(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

// A number the desktop wrote as text, read the same in every locale; 0 if it is none.
template <typename Number>
Number Read(const char* text) {
    Number n = 0;
    if (!text) return 0;
    const char* end = text + std::strlen(text);
    auto [stop, fault] = std::from_chars(text, end, n);
    return fault == std::errc() && stop == end && n > 0 ? n : 0;
}

// The window that a window manager names on the root window, and that names itself back:
// a manager that has ended leaves the first behind.
bool WindowManagerRuns(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    auto named = [&](Window on) -> Window {
        Atom type;
        int format;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        Window found = 0;
        if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
                Success &&
            data && count == 1 && format == 32)
            found = *reinterpret_cast<Window*>(data);
        if (data) XFree(data);
        return found;
    };
    const Window manager = named(DefaultRootWindow(display));
    return manager != 0 && named(manager) == manager;
}

}  // namespace

DesktopHints AskDesktopScale(NativeWindow* native, int pixelsPerPoint) {
    SDL_Window* window = SdlWindow(native);
    DesktopHints desktop;
    // The resource a desktop set to 200 % gives every X program: "Xft.dpi: 192".
    if (const X11Window x = AsX11(window); x.display) desktop.xftDpi = Read<double>(XGetDefault(x.display, "Xft", "dpi"));
    desktop.gdkScale = Read<int>(std::getenv("GDK_SCALE"));
    desktop.pixelsPerPoint = pixelsPerPoint;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &desktop.dpi, nullptr, nullptr) != 0) desktop.dpi = 0;
    return desktop;
}

void CoverScreenWithoutWindowManager(NativeWindow* native) {
    SDL_Window* window = SdlWindow(native);
    const X11Window x = AsX11(window);
    SDL_Rect screen;
    if (!x.display || WindowManagerRuns(x.display) ||
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0)
        return;
    // SDL already counts the window as the screen's size; the X window is made so.
    XMoveResizeWindow(x.display, x.window, screen.x, screen.y, static_cast<unsigned>(screen.w),
                      static_cast<unsigned>(screen.h));
}

}  // namespace kw::platform
