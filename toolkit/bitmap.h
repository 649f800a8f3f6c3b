#pragma once
// A decoded picture: opaque pixels, top row first. Where it came from decides whether
// an image may key out its bottom-left colour: bitmaps may, JPEG pictures never do.
#include <cstdint>
#include <vector>

#include "toolkit/color.h"

namespace kw {

enum class PictureFormat { Bitmap, Jpeg };

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // width * height, row-major, top row first
    PictureFormat format = PictureFormat::Bitmap;

    bool Empty() const { return width <= 0 || height <= 0; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel BottomLeft() const { return At(0, height - 1); }
};

}  // namespace kw
