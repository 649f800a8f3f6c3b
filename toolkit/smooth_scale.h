#pragma once
// The frame at a fractional scale (a full screen that no whole factor fills): every window
// pixel mixes the four frame pixels around the point its centre shows. A part drawn alone
// is the same as that part of the whole, so a repaint of one cell leaves no seam.
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/viewport.h"

namespace kw {

// The window pixels `part` (inside what `view` shows of the frame) into `out`, which takes
// the part's size.
void DrawSmooth(const Canvas& frame, const Viewport& view, const Rect& part, Bitmap& out);

}  // namespace kw
