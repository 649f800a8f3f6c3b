#pragma once
// The 3D edges of panels, bars and buttons.
#include "toolkit/canvas.h"
#include "toolkit/color.h"

namespace kw {

enum class Bevel { None, Raised, Lowered };

// Draws a bevel of `width` px along the inside of r.
inline void DrawBevel(Canvas& canvas, const Rect& r, Bevel bevel, int width) {
    if (bevel == Bevel::None || width <= 0) return;
    Pixel light = ToPixel(clBtnHighlight), dark = ToPixel(clBtnShadow);
    if (bevel == Bevel::Raised)
        canvas.Frame(r, width, light, dark);
    else
        canvas.Frame(r, width, dark, light);
}

}  // namespace kw
