#include "toolkit/viewport.h"

#include <algorithm>
#include <cmath>

namespace kw {

namespace {

// Rounds toward minus infinity, so that the margin pixel just left of or above the frame
// stays outside it instead of landing on its first column or row.
int FloorDiv(long long a, long long b) { return static_cast<int>(a / b - (a % b != 0 && (a < 0) != (b < 0))); }
int CeilDiv(long long a, long long b) { return -FloorDiv(-a, b); }

Viewport Centred(int scale, int per, int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
    Viewport view{scale, {}, per};
    const Rect shown = view.ToWindow({0, 0, frameWidth, frameHeight});
    view.origin = {(windowWidth - shown.w) / 2, (windowHeight - shown.h) / 2};
    return view;
}

}  // namespace

Rect Viewport::ToWindow(const Rect& frame) const {
    // The first window pixel whose centre lies at or after frame position p.
    auto from = [&](int p) { return CeilDiv(2LL * p * scale - per, 2LL * per); };
    const int left = from(frame.x), top = from(frame.y);
    return {origin.x + left, origin.y + top, from(frame.Right()) - left, from(frame.Bottom()) - top};
}

Point Viewport::ToFrame(Point window) const {
    return {FloorDiv((2LL * (window.x - origin.x) + 1) * per, 2LL * scale),
            FloorDiv((2LL * (window.y - origin.y) + 1) * per, 2LL * scale)};
}

Viewport FitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight, int cap) {
    const int scale = std::max(1, std::min({cap, windowWidth / frameWidth, windowHeight / frameHeight}));
    return Centred(scale, 1, frameWidth, frameHeight, windowWidth, windowHeight);
}

Viewport FillScreen(int frameWidth, int frameHeight, int screenWidth, int screenHeight) {
    // The limiting side: the one the frame reaches first as it grows.
    const bool widthLimits = 1LL * screenWidth * frameHeight < 1LL * screenHeight * frameWidth;
    const int screenSide = widthLimits ? screenWidth : screenHeight;
    const int frameSide = widthLimits ? frameWidth : frameHeight;
    const int whole = screenSide / frameSide;
    if (whole >= 1 && 10LL * whole * frameSide >= 9LL * screenSide)
        return Centred(whole, 1, frameWidth, frameHeight, screenWidth, screenHeight);
    return Centred(screenSide, frameSide, frameWidth, frameHeight, screenWidth, screenHeight);
}

int DesktopScale(const DesktopHints& desktop) {
    int asked = 0;
    if (desktop.xftDpi > 0)
        asked = static_cast<int>(std::lround(desktop.xftDpi / 96.0));
    else if (desktop.gdkScale > 0)
        asked = desktop.gdkScale;
    else if (desktop.pixelsPerPoint > 1)
        asked = desktop.pixelsPerPoint;
    else
        asked = static_cast<int>(desktop.dpi / 96.0f + 0.25f);
    return std::max(1, asked);
}

}  // namespace kw
