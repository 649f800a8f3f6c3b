#include "toolkit/smooth_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kw {

namespace {

// Where a window column (or row) samples the frame: the frame pixel before the point its
// centre shows, the one after, and the weight of the one after in 256ths.
struct Sample {
    int before, after;
    std::uint32_t weight;
};

Sample SampleAt(int window, int origin, const Viewport& view, int frameSize) {
    // The centre of window pixel d shows frame point (d + 1/2) * per / scale, which lies
    // between the centres of the frame pixels around it.
    const long long d = window - origin;
    long long at = ((2 * d + 1) * view.per - view.scale) * 256 / (2LL * view.scale);
    at = std::clamp<long long>(at, 0, (frameSize - 1) * 256LL);
    const int before = static_cast<int>(at >> 8);
    return {before, std::min(before + 1, frameSize - 1), static_cast<std::uint32_t>(at & 255)};
}

// a and b mixed, b with weight w of 256; red and blue travel together, green alone.
Pixel Mix(Pixel a, Pixel b, std::uint32_t w) {
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = ((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8 & 0xFF00FFu;
    const std::uint32_t g = ((a & 0xFF00u) * v + (b & 0xFF00u) * w + 0x8000u) >> 8 & 0xFF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

void DrawSmooth(const Canvas& frame, const Viewport& view, const Rect& part, Bitmap& out) {
    out.width = part.w;
    out.height = part.h;
    out.pixels.resize(static_cast<std::size_t>(part.w) * part.h);
    if (part.Empty()) return;
    std::vector<Sample> columns(part.w);
    for (int x = 0; x < part.w; ++x) columns[x] = SampleAt(part.x + x, view.origin.x, view, frame.Width());
    // Each row first mixes the two frame rows it lies between, over the columns it reads,
    // then the columns: fewer mixes than four pixels for each.
    const int first = columns.front().before;
    std::vector<Pixel> between(columns.back().after - first + 1);
    Pixel* to = out.pixels.data();
    for (int y = 0; y < part.h; ++y) {
        const Sample row = SampleAt(part.y + y, view.origin.y, view, frame.Height());
        const Pixel* above = frame.Pixels() + static_cast<std::size_t>(row.before) * frame.Width() + first;
        const Pixel* below = frame.Pixels() + static_cast<std::size_t>(row.after) * frame.Width() + first;
        for (std::size_t x = 0; x < between.size(); ++x) between[x] = Mix(above[x], below[x], row.weight);
        for (const Sample& c : columns) *to++ = Mix(between[c.before - first], between[c.after - first], c.weight);
    }
}

}  // namespace kw
