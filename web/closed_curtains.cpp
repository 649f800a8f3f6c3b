#include "web/closed_curtains.h"

#include "app/form1.h"

namespace {

// The curtains' two pictures fall in different bands.
constexpr int kBands = 4;

}  // namespace

void PaintClosedCurtains(kw::Backend& backend, const std::function<void()>& betweenBands) {
    backend.OpenWindow(Form1->Caption(), Form1->Width(), Form1->Height(), Form1->Icon());
    const kw::Rect whole = Form1->Bounds();
    Form1->InvalidateRect(whole);
    for (int band = 0; band < kBands; ++band) {
        betweenBands();
        const int top = whole.h * band / kBands, bottom = whole.h * (band + 1) / kBands;
        Form1->PaintPendingWithin({whole.x, whole.y + top, whole.w, bottom - top});
    }
}
