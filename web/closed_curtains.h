#pragma once
// The window as the program first paints it: the curtains closed, and no OnPaint, so no
// opening. The page's still picture of the curtains is this frame.
#include <functional>

#include "toolkit/backend.h"

// Painted a band at a time, `betweenBands` called once the window is open and before each band:
// each band decodes the pictures it is the first to show, and the page can breathe between them.
void PaintClosedCurtains(kw::Backend& backend, const std::function<void()>& betweenBands = [] {});
