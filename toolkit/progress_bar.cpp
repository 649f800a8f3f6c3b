#include "toolkit/progress_bar.h"

#include <algorithm>

#include "toolkit/bevel.h"

namespace kw {

void ProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    SetPosition(position_);
    Invalidate();
}

void ProgressBar::SetPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    Invalidate();
}

int ProgressBar::FillWidth() const {
    int inner = Width() - 2;
    if (max_ == min_ || inner <= 0) return 0;
    return static_cast<int>(static_cast<long>(position_ - min_) * inner / (max_ - min_));
}

void ProgressBar::Paint(Canvas& canvas, const Rect& r) {
    canvas.FillRect(r, ToPixel(clBtnFace));
    DrawBevel(canvas, r, Bevel::Lowered, 1);
    canvas.FillRect({r.x + 1, r.y + 1, FillWidth(), r.h - 2}, ToPixel(clHighlight));
}

}  // namespace kw
