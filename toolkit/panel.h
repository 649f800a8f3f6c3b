#pragma once
#include "toolkit/bevel.h"
#include "toolkit/color.h"
#include "toolkit/component.h"

namespace kw {

// A windowed container: its colour, then an outer and an inner bevel.
class Panel : public WinControl {
public:
    using WinControl::WinControl;

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    void SetBevelOuter(Bevel b);
    void SetBevelInner(Bevel b);
    void SetBevelWidth(int w);
    int BevelWidth() const { return bevelWidth_; }

    void Paint(Canvas& canvas, const Rect& r) override;
    // Its colour fills it all.
    bool Opaque() const override { return true; }

private:
    TColor color_ = clBtnFace;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
};

}  // namespace kw
