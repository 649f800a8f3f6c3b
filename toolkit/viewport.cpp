#include "toolkit/viewport.h"

#include <algorithm>

namespace kw {

namespace {

// Rounds toward minus infinity, so that the margin pixel just left of or above the frame
// stays outside it instead of landing on its first column or row.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

Rect Viewport::ToWindow(const Rect& frame) const {
    return {origin.x + frame.x * scale, origin.y + frame.y * scale, frame.w * scale, frame.h * scale};
}

Point Viewport::ToFrame(Point window) const {
    return {FloorDiv(window.x - origin.x, scale), FloorDiv(window.y - origin.y, scale)};
}

Viewport FitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight, int cap) {
    int scale = std::max(1, std::min({cap, windowWidth / frameWidth, windowHeight / frameHeight}));
    return {scale, {(windowWidth - frameWidth * scale) / 2, (windowHeight - frameHeight * scale) / 2}};
}

int DesktopScale(float dpi, int pixelsPerPoint) {
    int fromDpi = static_cast<int>(dpi / 96.0f + 0.25f);
    return std::clamp(std::max(fromDpi, pixelsPerPoint), 1, kMaxScale);
}

}  // namespace kw
