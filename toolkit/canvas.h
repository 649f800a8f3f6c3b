#pragma once
// The software framebuffer of the window: 32-bit pixels at 96 dpi, drawn with the
// painter's algorithm under one clip rectangle.
#include <string_view>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/color.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace kw {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Pixel* Pixels() const { return pixels_.data(); }
    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    // Every drawing call below is clipped to this rectangle (itself kept inside the canvas).
    void SetClip(const Rect& clip);
    const Rect& Clip() const { return clip_; }

    void FillRect(const Rect& r, Pixel colour);
    // A frame `width` px wide along the edges of r: top and left edges in `topLeft`,
    // bottom and right edges in `bottomRight` (a raised bevel is light / dark).
    void Frame(const Rect& r, int width, Pixel topLeft, Pixel bottomRight);
    // An ellipse filling r, with an outline of penWidth px in `pen`.
    void Ellipse(const Rect& r, Pixel fill, Pixel pen, int penWidth);
    // A ring between the radii `inner` and `outer` around `centre`: the part from twelve
    // o'clock clockwise through `filled` (0 to 1) of the turn in `fill`, the rest in `track`.
    void Ring(Point centre, int outer, int inner, double filled, Pixel fill, Pixel track);
    // The fine checker of a pressed speed button: a on (x + y) even, b on odd, with x and y
    // counted from r's top-left corner.
    void Checker(const Rect& r, Pixel a, Pixel b);
    // Draws bmp with its top-left corner at dest's, scaled to dest's size (nearest pixel)
    // unless that is the bitmap's own size. With keyed, every source pixel of exactly the
    // bitmap's bottom-left colour is left out.
    void DrawBitmap(const Bitmap& bmp, const Rect& dest, bool keyed);
    // One line of text; origin is the top-left of its cell (the line's ascent below it).
    void DrawText(Point origin, std::string_view utf8, const Font& font, Pixel colour);

private:
    void DrawStretched(const Bitmap& bmp, const Rect& dest, const Rect& area, bool keyed);

    int width_, height_;
    std::vector<Pixel> pixels_;
    Rect clip_;
};

}  // namespace kw
