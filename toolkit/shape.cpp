#include "toolkit/shape.h"

namespace kw {

void Shape::SetBrushColor(TColor c) {
    brush_ = c;
    Invalidate();
}

void Shape::SetPen(TColor colour, int width) {
    pen_ = colour;
    penWidth_ = width;
    Invalidate();
}

void Shape::Paint(Canvas& canvas, const Rect& r) { canvas.Ellipse(r, ToPixel(brush_), ToPixel(pen_), penWidth_); }

}  // namespace kw
