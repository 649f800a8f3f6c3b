// Windows: the scale a user sets for a monitor (Settings, Display, Scale) is its DPI, 96 at
// 100 %, read as Xft.dpi is on Linux. Windows itself puts a window on the whole screen.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include "toolkit/platform.h"

namespace kw::platform {

DesktopHints AskDesktopScale(SDL_Window* window, int pixelsPerPoint) {
    DesktopHints desktop{.pixelsPerPoint = pixelsPerPoint};
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_WINDOWS)
        desktop.xftDpi = GetDpiForWindow(info.info.win.window);
    return desktop;
}

void CoverScreenWithoutWindowManager(SDL_Window*) {}

}  // namespace kw::platform
