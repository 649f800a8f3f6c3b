#include "toolkit/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kw {

namespace {

using Offset = std::size_t;

// Rows of a bitmap split into the runs a keyed draw copies, leaving out the key colour.
std::shared_ptr<const OpaqueRuns> FindOpaqueRuns(const Bitmap& bmp) {
    auto found = std::make_shared<OpaqueRuns>();
    found->key = bmp.BottomLeft();
    found->rowStart.reserve(static_cast<std::size_t>(bmp.height) + 1);
    for (int y = 0; y < bmp.height; ++y) {
        found->rowStart.push_back(found->runs.size());
        const Pixel* row = &bmp.pixels[static_cast<Offset>(y) * bmp.width];
        int x = 0;
        while (x < bmp.width) {
            while (x < bmp.width && row[x] == found->key) ++x;
            const int start = x;
            while (x < bmp.width && row[x] != found->key) ++x;
            if (x > start) found->runs.push_back({start, x - start});
        }
    }
    found->rowStart.push_back(found->runs.size());
    return found;
}

const OpaqueRuns& RunsOf(const Bitmap& bmp) {
    const OpaqueRuns* cached = bmp.opaqueRuns.get();
    if (!cached || cached->key != bmp.BottomLeft() ||
        cached->rowStart.size() != static_cast<std::size_t>(bmp.height) + 1)
        bmp.opaqueRuns = FindOpaqueRuns(bmp);
    return *bmp.opaqueRuns;
}

// Nearest-pixel stretching: destination index d shows source index d * srcSize / dstSize,
// and source index s is first shown at destination index ceil(s * dstSize / srcSize).
int SourceIndex(int d, int srcSize, int dstSize) {
    return static_cast<int>(static_cast<std::int64_t>(d) * srcSize / dstSize);
}
int FirstShownAt(int s, int srcSize, int dstSize) {
    return static_cast<int>((static_cast<std::int64_t>(s) * dstSize + srcSize - 1) / srcSize);
}

// The first column m of a row such that columns m .. w-1-m lie inside the ellipse, or -1
// if none does. Coordinates are doubled so that the test is exact in integers: the
// ellipse has semi-axes a2 / 2, b2 / 2, the row's centre lies dy2 / 2 from the middle.
int EllipseInset(std::int64_t a2, std::int64_t b2, std::int64_t dy2, int w) {
    if (a2 <= 0 || b2 <= 0 || dy2 * dy2 > b2 * b2) return -1;
    const auto inside = [&](int m) {
        const std::int64_t dx2 = w - 1 - 2 * static_cast<std::int64_t>(m);
        return dx2 * dx2 * b2 * b2 + dy2 * dy2 * a2 * a2 <= a2 * a2 * b2 * b2;
    };
    const int last = (w - 1) / 2;
    const double reach = static_cast<double>(a2) *
                         std::sqrt(1.0 - static_cast<double>(dy2 * dy2) / static_cast<double>(b2 * b2));
    int m = std::clamp(static_cast<int>(std::ceil((w - 1 - reach) / 2)), 0, last + 1);
    while (m <= last && !inside(m)) ++m;
    while (m > 0 && inside(m - 1)) --m;
    return m <= last ? m : -1;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, ToPixel(clBlack)),
      clip_{0, 0, width_, height_} {}

void Canvas::SetClip(const Rect& clip) { clip_ = clip.Intersect({0, 0, width_, height_}); }

void Canvas::FillRect(const Rect& r, Pixel colour) {
    const Rect area = r.Intersect(clip_);
    if (area.Empty()) return;
    for (int y = area.y; y < area.Bottom(); ++y)
        std::fill_n(&pixels_[static_cast<Offset>(y) * width_ + area.x], area.w, colour);
}

void Canvas::Frame(const Rect& r, int width, Pixel topLeft, Pixel bottomRight) {
    // Ring by ring from the outside in; on the diagonals of the top-right and bottom-left
    // corners the light edge wins, as a raised frame is lit from the top left.
    for (int k = 0; k < width; ++k) {
        const Rect ring{r.x + k, r.y + k, r.w - 2 * k, r.h - 2 * k};
        if (ring.Empty()) break;
        FillRect({ring.x, ring.y, ring.w, 1}, topLeft);
        FillRect({ring.x, ring.y + 1, 1, ring.h - 1}, topLeft);
        FillRect({ring.x + 1, ring.Bottom() - 1, ring.w - 1, 1}, bottomRight);
        FillRect({ring.Right() - 1, ring.y + 1, 1, ring.h - 2}, bottomRight);
    }
}

void Canvas::Ring(Point centre, int outer, int inner, double filled, Pixel fill, Pixel track) {
    const Rect area = Rect{centre.x - outer, centre.y - outer, 2 * outer + 1, 2 * outer + 1}.Intersect(clip_);
    const double turn = 2 * std::acos(-1.0);
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            const int dx = x - centre.x, dy = y - centre.y;
            const int d2 = dx * dx + dy * dy;
            if (d2 > outer * outer || d2 < inner * inner) continue;
            double angle = std::atan2(dx, -dy);  // 0 at twelve o'clock, growing clockwise
            if (angle < 0) angle += turn;
            pixels_[static_cast<Offset>(y) * width_ + x] = angle < filled * turn ? fill : track;
        }
    }
}

void Canvas::Ellipse(const Rect& r, Pixel fill, Pixel pen, int penWidth) {
    if (r.Empty()) return;
    const int top = std::max(r.y, clip_.y), bottom = std::min(r.Bottom(), clip_.Bottom());
    const std::int64_t a2 = r.w, b2 = r.h;
    const std::int64_t pen2 = 2 * static_cast<std::int64_t>(std::max(penWidth, 0));
    const auto span = [&](int from, int to, Pixel colour, int y) {
        from = std::max(from, clip_.x);
        to = std::min(to, clip_.Right());
        if (to > from) std::fill_n(&pixels_[static_cast<Offset>(y) * width_ + from], to - from, colour);
    };
    for (int y = top; y < bottom; ++y) {
        const std::int64_t dy2 = 2 * static_cast<std::int64_t>(y - r.y) + 1 - r.h;
        const int outer = EllipseInset(a2, b2, dy2, r.w);
        if (outer < 0) continue;
        const int inner = EllipseInset(a2 - pen2, b2 - pen2, dy2, r.w);
        if (inner < 0) {
            span(r.x + outer, r.Right() - outer, pen, y);
            continue;
        }
        span(r.x + outer, r.x + inner, pen, y);
        span(r.x + inner, r.Right() - inner, fill, y);
        span(r.Right() - inner, r.Right() - outer, pen, y);
    }
}

void Canvas::Checker(const Rect& r, Pixel a, Pixel b) {
    const Rect area = r.Intersect(clip_);
    for (int y = area.y; y < area.Bottom(); ++y) {
        Pixel* row = &pixels_[static_cast<Offset>(y) * width_];
        for (int x = area.x; x < area.Right(); ++x) row[x] = ((x - r.x + y - r.y) & 1) ? b : a;
    }
}

void Canvas::DrawBitmap(const Bitmap& bmp, const Rect& dest, bool keyed) {
    if (bmp.Empty() || bmp.pixels.size() != static_cast<std::size_t>(bmp.width) * bmp.height) return;
    const Rect area = dest.Intersect(clip_);
    if (area.Empty()) return;
    const Pixel* src = bmp.pixels.data();

    if (dest.w != bmp.width || dest.h != bmp.height) {
        DrawStretched(bmp, dest, area, keyed);
        return;
    }

    const int sx = area.x - dest.x;
    if (!keyed) {
        for (int y = area.y; y < area.Bottom(); ++y)
            std::memcpy(&pixels_[static_cast<Offset>(y) * width_ + area.x],
                        src + static_cast<Offset>(y - dest.y) * bmp.width + sx, sizeof(Pixel) * area.w);
        return;
    }

    const OpaqueRuns& runs = RunsOf(bmp);
    const int sxEnd = sx + area.w;
    for (int y = area.y; y < area.Bottom(); ++y) {
        const int sy = y - dest.y;
        const Pixel* srcRow = src + static_cast<Offset>(sy) * bmp.width;
        Pixel* out = &pixels_[static_cast<Offset>(y) * width_];
        for (Offset i = runs.rowStart[sy]; i < runs.rowStart[sy + 1]; ++i) {
            const int from = std::max(runs.runs[i].x, sx);
            const int to = std::min(runs.runs[i].x + runs.runs[i].length, sxEnd);
            if (to > from)
                std::memcpy(out + (dest.x + from), srcRow + from, sizeof(Pixel) * (to - from));
        }
    }
}

void Canvas::DrawStretched(const Bitmap& bmp, const Rect& dest, const Rect& area, bool keyed) {
    const int skipped = area.x - dest.x;  // destination columns left of the clip
    std::vector<int> columns(static_cast<std::size_t>(area.w));
    for (int i = 0; i < area.w; ++i) columns[i] = SourceIndex(skipped + i, bmp.width, dest.w);
    const OpaqueRuns* runs = keyed ? &RunsOf(bmp) : nullptr;

    for (int y = area.y; y < area.Bottom(); ++y) {
        const int sy = SourceIndex(y - dest.y, bmp.height, dest.h);
        const Pixel* srcRow = bmp.pixels.data() + static_cast<Offset>(sy) * bmp.width;
        Pixel* out = &pixels_[static_cast<Offset>(y) * width_ + area.x];
        if (!runs) {
            for (int i = 0; i < area.w; ++i) out[i] = srcRow[columns[i]];
            continue;
        }
        // Each run of the source row shows as one stretch of destination columns.
        for (Offset r = runs->rowStart[sy]; r < runs->rowStart[sy + 1]; ++r) {
            const OpaqueRuns::Run& run = runs->runs[r];
            const int from = std::max(FirstShownAt(run.x, bmp.width, dest.w) - skipped, 0);
            const int to = std::min(FirstShownAt(run.x + run.length, bmp.width, dest.w) - skipped, area.w);
            for (int i = from; i < to; ++i) out[i] = srcRow[columns[i]];
        }
    }
}

}  // namespace kw
