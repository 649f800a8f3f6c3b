#include "toolkit/label.h"

#include "toolkit/form.h"
#include "toolkit/panel.h"

namespace kw {

void Label::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    AutoSize();
    Invalidate();
}

void Label::SetFont(const kw::Font& f, TColor colour) {
    font_ = f;
    colour_ = colour;
    AutoSize();
    Invalidate();
}

void Label::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

void Label::AutoSize() {
    TextExtent e = MeasureText(caption_, font_);
    SetBounds({Left(), Top(), e.width, e.height});
}

void Label::Paint(Canvas& canvas, const Rect& r) {
    if (!transparent_) {
        TColor ground = clBtnFace;
        if (auto* panel = dynamic_cast<Panel*>(Parent()))
            ground = panel->Color();
        else if (auto* form = dynamic_cast<Form*>(Parent()))
            ground = form->Color();
        canvas.FillRect(r, ToPixel(ground));
    }
    canvas.DrawText({r.x, r.y}, caption_, font_, ToPixel(colour_));
}

}  // namespace kw
