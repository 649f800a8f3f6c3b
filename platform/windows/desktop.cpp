// Windows: the scale a user sets for a monitor (Settings, Display, Scale) is its DPI, 96 at
// 100 %, read as Xft.dpi is on Linux. Windows itself puts a window on the whole screen.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "platform/sdl_window.h"

namespace kw::platform {

DesktopHints AskDesktopScale(NativeWindow* window, int pixelsPerPoint) {
    DesktopHints desktop{.pixelsPerPoint = pixelsPerPoint};
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SdlWindow(window), &info) && info.subsystem == SDL_SYSWM_WINDOWS)
        desktop.xftDpi = GetDpiForWindow(info.info.win.window);
    return desktop;
}

void CoverScreenWithoutWindowManager(NativeWindow*) {}

}  // namespace kw::platform
