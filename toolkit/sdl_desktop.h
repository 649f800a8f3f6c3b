#pragma once
// What the desktop tells about a window beyond SDL's own answers: the scale it asks for,
// and whether anyone is there to put a window on the whole screen.
#include "toolkit/viewport.h"

struct SDL_Window;

namespace kw {

// The desktop's scale as it stands for `window`, opened and not yet shown, which has
// `pixelsPerPoint` pixels for each unit of its size.
DesktopHints AskDesktopScale(SDL_Window* window, int pixelsPerPoint);

// For a window opened full screen and not yet shown: where no window manager runs (an X
// display on its own, as a kiosk starts one program), nobody else would make it cover the
// screen, so it is put there directly.
void CoverScreenWithoutWindowManager(SDL_Window* window);

}  // namespace kw
