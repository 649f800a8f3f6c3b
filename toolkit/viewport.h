#pragma once
// Where the 96-dpi frame lies among the window's pixels: enlarged by a whole factor,
// every frame pixel a clean square, and centred when the window is larger than that
// (full screen). Pointer positions travel the other way.
#include "toolkit/geometry.h"

namespace kw {

constexpr int kMaxScale = 4;

struct Viewport {
    int scale = 1;  // window pixels per frame pixel, each way
    Point origin;   // the frame's top-left corner in window pixels

    Rect ToWindow(const Rect& frame) const;
    // The frame pixel that a window pixel shows. A pixel of the margin around the frame
    // lands outside the frame, where no control is.
    Point ToFrame(Point window) const;
};

// The largest whole factor, at most `cap`, at which the frame fits the window (1 when
// even the frame itself does not fit), centred in the window.
Viewport FitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight, int cap);

// The whole factor the desktop asks for, 1 to kMaxScale: its pixels per point where it gives a
// window more pixels than its size, else the display's dots per inch over 96, where
// 168 dpi and more counts as double (dpi 0: unknown).
int DesktopScale(float dpi, int pixelsPerPoint);

}  // namespace kw
