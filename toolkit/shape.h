#pragma once
#include "toolkit/color.h"
#include "toolkit/component.h"

namespace kw {

// An ellipse filling the control's rectangle.
class Shape : public GraphicControl {
public:
    using GraphicControl::GraphicControl;

    TColor BrushColor() const { return brush_; }
    void SetBrushColor(TColor c);
    void SetPen(TColor colour, int width);

    void Paint(Canvas& canvas, const Rect& r) override;

private:
    TColor brush_ = clWhite;
    TColor pen_ = clBlack;
    int penWidth_ = 1;
};

}  // namespace kw
