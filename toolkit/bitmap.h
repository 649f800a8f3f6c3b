#pragma once
// A decoded picture: opaque pixels, top row first. Where it came from decides whether
// an image may key out its bottom-left colour: bitmaps may, JPEG pictures never do.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "toolkit/color.h"

namespace kw {

enum class PictureFormat { Bitmap, Jpeg };

// The stretches of each row that a keyed draw copies: every pixel not of the key colour.
struct OpaqueRuns {
    struct Run {
        int x = 0, length = 0;
    };
    Pixel key = 0;
    std::vector<std::size_t> rowStart;  // height + 1 offsets into runs
    std::vector<Run> runs;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // width * height, row-major, top row first
    PictureFormat format = PictureFormat::Bitmap;
    // Worked out by the canvas on the first keyed draw; whoever changes the pixels
    // after that resets it.
    mutable std::shared_ptr<const OpaqueRuns> opaqueRuns = nullptr;

    bool Empty() const { return width <= 0 || height <= 0; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel BottomLeft() const { return At(0, height - 1); }
};

}  // namespace kw
