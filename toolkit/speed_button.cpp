#include "toolkit/speed_button.h"

#include "toolkit/color.h"

namespace kw {

void SpeedButton::SetDown(bool down) {
    if (groupIndex_ == 0 || down == down_) return;
    if (!down) return;  // one button of a group always stays down
    down_ = true;
    Invalidate();
    if (!Parent()) return;
    for (Control* c : Parent()->Children()) {
        auto* other = dynamic_cast<SpeedButton*>(c);
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->Invalidate();
        }
    }
}

void SpeedButton::SetGlyph(LazyPicture glyph) {
    glyph_ = std::move(glyph);
    Invalidate();
}

void SpeedButton::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Invalidate();
}

void SpeedButton::MouseDown() {
    held_ = true;
    Invalidate();
}

void SpeedButton::MouseUp(bool inside) {
    held_ = false;
    Invalidate();
    Control::MouseUp(inside);
}

void SpeedButton::Click() {
    if (groupIndex_ != 0) SetDown(true);
    Control::Click();
}

void SpeedButton::Paint(Canvas& canvas, const Rect& r) {
    bool pressed = down_ || held_;
    const Pixel face = ToPixel(clBtnFace), light = ToPixel(clBtnHighlight);
    const Pixel shadow = ToPixel(clBtnShadow), dark = ToPixel(cl3DDkShadow);
    Rect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    if (down_ && !held_)
        canvas.Checker(r, face, light);
    else
        canvas.FillRect(r, face);
    if (pressed) {
        canvas.Frame(r, 1, shadow, light);
        canvas.Frame(inner, 1, dark, face);
    } else {
        canvas.Frame(r, 1, light, dark);
        canvas.Frame(inner, 1, face, shadow);
    }
    int shift = pressed ? 1 : 0;
    if (const Bitmap* glyph = Glyph(); glyph && !glyph->Empty()) {
        int x = r.x + (r.w - glyph->width) / 2 + shift;
        int y = r.y + (r.h - glyph->height) / 2 + shift;
        Rect clip = canvas.Clip();
        canvas.SetClip(clip.Intersect(inner));
        canvas.DrawBitmap(*glyph, {x, y, glyph->width, glyph->height}, true);
        canvas.SetClip(clip);
    } else if (!caption_.empty()) {
        TextExtent e = MeasureText(caption_, font_);
        canvas.DrawText({r.x + (r.w - e.width) / 2 + shift, r.y + (r.h - e.height) / 2 + shift}, caption_,
                        font_, ToPixel(clWindowText));
    }
}

}  // namespace kw
