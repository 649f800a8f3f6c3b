#pragma once
// Marks drawn over every control of the window that take no input: the frame around what
// the keyboard or a switch has lit, and the ring that fills while the pointer rests.
#include <optional>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/geometry.h"

namespace kw {

// The frame stands half outside, half inside the rectangle it marks: white, a broad blue,
// white, so that it shows on orange, yellow, grey and green alike.
constexpr int kFocusFrameWidth = 6;
// The ring's radii around the pointer's tip.
constexpr int kDwellRingOuter = 24;
constexpr int kDwellRingInner = 16;

struct DwellRing {
    Point centre;
    double filled = 0;  // 0 to 1, clockwise from twelve o'clock
};

class Marks {
public:
    // Sets the frame (none: no frame); the parts of the window to repaint go into `changed`.
    void SetFocusFrame(std::optional<Rect> around, std::vector<Rect>& changed);
    void SetDwellRing(std::optional<DwellRing> ring, std::vector<Rect>& changed);
    const std::optional<Rect>& FocusFrame() const { return frame_; }
    const std::optional<DwellRing>& Ring() const { return ring_; }

    // Draws the marks into the canvas under its clip.
    void Paint(Canvas& canvas) const;

private:
    std::optional<Rect> frame_;
    std::optional<DwellRing> ring_;
};

}  // namespace kw
