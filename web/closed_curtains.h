#pragma once
// The window as the program first paints it: the curtains closed, and no OnPaint, so no
// opening. The page's still picture of the curtains is this frame.
#include "toolkit/backend.h"

void PaintClosedCurtains(kw::Backend& backend);
