#pragma once
#include "toolkit/component.h"

namespace kw {

// A sunken bar filled from the left, smoothly, in proportion to Position in Min..Max.
class ProgressBar : public WinControl {
public:
    using WinControl::WinControl;

    void SetRange(int min, int max);
    int Position() const { return position_; }
    // Kept within Min..Max.
    void SetPosition(int position);
    // Width in pixels of the filled part inside the frame.
    int FillWidth() const;

    void Paint(Canvas& canvas, const Rect& r) override;

private:
    int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace kw
