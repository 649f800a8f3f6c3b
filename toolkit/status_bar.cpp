#include "toolkit/status_bar.h"

#include "toolkit/bevel.h"

namespace kw {

void StatusBar::AddPanel(int width, std::string text) {
    panels_.push_back({width, std::move(text)});
    Invalidate();
}

void StatusBar::SetPanelText(int index, std::string text) {
    if (index < 0 || index >= PanelCount()) return;
    panels_[static_cast<std::size_t>(index)].text = std::move(text);
    Invalidate();
}

Rect StatusBar::PanelRect(int index) const {
    int x = 0;
    for (int i = 0; i < index; ++i) x += panels_[static_cast<std::size_t>(i)].width;
    int w = index == PanelCount() - 1 ? Width() - x : panels_[static_cast<std::size_t>(index)].width;
    return {x, 0, w, Height()};
}

void StatusBar::Paint(Canvas& canvas, const Rect& r) {
    canvas.FillRect(r, ToPixel(clBtnFace));
    Rect clip = canvas.Clip();
    for (int i = 0; i < PanelCount(); ++i) {
        Rect p = PanelRect(i).Offset(r.x, r.y);
        Rect cell{p.x, p.y + 2, p.w - 2, p.h - 2};  // a 2-px gap after and above each panel
        DrawBevel(canvas, cell, Bevel::Lowered, 1);
        Rect text{cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2};
        canvas.SetClip(clip.Intersect(text));
        TextExtent e = MeasureText(panels_[static_cast<std::size_t>(i)].text, font_);
        canvas.DrawText({text.x + 1, text.y + (text.h - e.height) / 2}, panels_[static_cast<std::size_t>(i)].text,
                        font_, ToPixel(clWindowText));
        canvas.SetClip(clip);
    }
}

}  // namespace kw
