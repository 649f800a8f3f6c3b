#include "toolkit/marks.h"

#include "toolkit/color.h"

namespace kw {

namespace {

constexpr Pixel kMarkBlue = PixelRGB(0, 56, 200);
constexpr Pixel kMarkWhite = PixelRGB(255, 255, 255);

Rect Grown(const Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The four strips a frame covers, so that a moving frame repaints only its old and new edges.
void FrameEdges(const Rect& around, std::vector<Rect>& out) {
    const int half = kFocusFrameWidth / 2;
    const Rect b = Grown(around, half);
    out.push_back({b.x, b.y, b.w, kFocusFrameWidth});
    out.push_back({b.x, b.Bottom() - kFocusFrameWidth, b.w, kFocusFrameWidth});
    out.push_back({b.x, b.y, kFocusFrameWidth, b.h});
    out.push_back({b.Right() - kFocusFrameWidth, b.y, kFocusFrameWidth, b.h});
}

Rect RingBounds(const DwellRing& r) {
    return {r.centre.x - kDwellRingOuter, r.centre.y - kDwellRingOuter, 2 * kDwellRingOuter + 1,
            2 * kDwellRingOuter + 1};
}

}  // namespace

void Marks::SetFocusFrame(std::optional<Rect> around, std::vector<Rect>& changed) {
    if (around == frame_) return;
    if (frame_) FrameEdges(*frame_, changed);
    frame_ = around;
    if (frame_) FrameEdges(*frame_, changed);
}

void Marks::SetDwellRing(std::optional<DwellRing> ring, std::vector<Rect>& changed) {
    if (ring_) changed.push_back(RingBounds(*ring_));
    ring_ = ring;
    if (ring_) changed.push_back(RingBounds(*ring_));
}

void Marks::Paint(Canvas& canvas) const {
    if (frame_) {
        const Rect b = Grown(*frame_, kFocusFrameWidth / 2);
        canvas.Frame(b, 1, kMarkWhite, kMarkWhite);
        canvas.Frame(Grown(b, -1), kFocusFrameWidth - 2, kMarkBlue, kMarkBlue);
        canvas.Frame(Grown(b, 1 - kFocusFrameWidth), 1, kMarkWhite, kMarkWhite);
    }
    if (ring_) canvas.Ring(ring_->centre, kDwellRingOuter, kDwellRingInner, ring_->filled, kMarkBlue, kMarkWhite);
}

}  // namespace kw
