#include "toolkit/panel.h"

namespace kw {

void Panel::SetColor(TColor c) {
    color_ = c;
    Invalidate();
}

void Panel::SetBevelOuter(Bevel b) {
    outer_ = b;
    Invalidate();
}

void Panel::SetBevelInner(Bevel b) {
    inner_ = b;
    Invalidate();
}

void Panel::SetBevelWidth(int w) {
    bevelWidth_ = w;
    Invalidate();
}

void Panel::Paint(Canvas& canvas, const Rect& r) {
    canvas.FillRect(r, ToPixel(color_));
    DrawBevel(canvas, r, outer_, bevelWidth_);
    int inset = outer_ == Bevel::None ? 0 : bevelWidth_;
    DrawBevel(canvas, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, inner_, bevelWidth_);
}

}  // namespace kw
