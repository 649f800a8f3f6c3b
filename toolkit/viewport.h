#pragma once
// Where the 96-dpi frame lies among the window's pixels: enlarged by a whole factor, every
// frame pixel a clean square, or, on a full screen that no whole factor fills, smoothly by
// a fraction; centred when the window is larger than that. Pointer positions travel the
// other way.
#include "toolkit/geometry.h"

namespace kw {

struct Viewport {
    int scale = 1;  // window pixels for every `per` frame pixels, each way
    Point origin;   // the frame's top-left corner in window pixels
    int per = 1;    // 1: a whole factor, drawn crisp; else a fraction, drawn smooth

    bool Crisp() const { return per == 1; }
    // The window pixels whose centres show the frame rectangle.
    Rect ToWindow(const Rect& frame) const;
    // The frame pixel under a window pixel's centre. A pixel of the margin around the frame
    // lands outside the frame, where no control is.
    Point ToFrame(Point window) const;
};

// The largest whole factor, at most `cap`, at which the frame fits the window (1 when
// even the frame itself does not fit), centred in the window.
Viewport FitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight, int cap);

// The frame on a whole screen, centred and in its proportions: at the largest whole factor
// that fits when that fills nine tenths of the screen's limiting side, else filling that
// side exactly.
Viewport FillScreen(int frameWidth, int frameHeight, int screenWidth, int screenHeight);

// What the desktop says about its scale; 0 where it says nothing.
struct DesktopHints {
    double xftDpi = 0;       // the X resource Xft.dpi, 96 at a scale of one
    int gdkScale = 0;        // GDK_SCALE
    int pixelsPerPoint = 1;  // Wayland's output scale: window pixels per point
    float dpi = 0;           // the display's physical density
};

// The whole factor the desktop asks for, at least 1: the first it says of Xft.dpi (to the
// nearest whole factor), GDK_SCALE, the output scale; else its density over 96, where
// 168 dpi and more counts as double.
int DesktopScale(const DesktopHints& desktop);

}  // namespace kw
