/*
 * Checks DrawSmooth, which renders a window rectangle of a scaled frame into a bitmap, at three
 * enlarging ratios and a shrinking one. A Viewport turns frame rectangles into window rectangles,
 * and the bitmap is indexed from the corner of the rectangle asked for. The first test compares
 * parts drawn alone with the same pixels of the whole; the second follows the colours across one
 * vertical seam.
 */
#include "toolkit/smooth_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kw {
namespace {

// A small frame of colours that meet at hard edges, as the game's own do.
Canvas Patchwork() {
    Canvas frame(9, 7);
    frame.FillRect({0, 0, 9, 7}, PixelRGB(255, 128, 0));
    frame.FillRect({3, 0, 6, 4}, PixelRGB(0, 0, 255));
    frame.FillRect({0, 5, 9, 2}, PixelRGB(212, 208, 200));
    frame.FillRect({4, 2, 1, 1}, PixelRGB(255, 255, 255));
    return frame;
}

struct Scaling {
    int scale, per;
};
constexpr Scaling kScalings[] = {{768, 566}, {13, 9}, {5, 3}, {500, 566}};

TEST(SmoothScale, APartDrawnAloneIsThatPartOfTheWhole) {
    const Canvas frame = Patchwork();
    for (Scaling s : kScalings) {
        const Viewport view{s.scale, {3, 2}, s.per};
        const Rect shown = view.ToWindow({0, 0, 9, 7});
        Bitmap whole, alone;
        DrawSmooth(frame, view, shown, whole);
        for (Rect asked : {Rect{shown.x, shown.y, 1, 1}, Rect{shown.Right() - 1, shown.Bottom() - 1, 1, 1},
                          Rect{shown.x + 2, shown.y + 3, 5, 4}, Rect{shown.x, shown.y + 1, shown.w, 2},
                          view.ToWindow({4, 2, 1, 1}), view.ToWindow({3, 3, 6, 4})}) {
            // A part may run past the image, so it is clipped first: the 5 by 4 one needs 7 rows,
            // while seven frame rows at 500/566 come to about 6.2.
            const Rect r = asked.Intersect(shown);
            SCOPED_TRACE(testing::Message() << s.scale << "/" << s.per << ": " << r.x << "," << r.y << " " << r.w
                                            << "x" << r.h);
            DrawSmooth(frame, view, r, alone);
            ASSERT_EQ(alone.width, r.w);
            ASSERT_EQ(alone.height, r.h);
            // The whole starts at the corner of shown, so the part's pixel (x, y) lies r.y -
            // shown.y rows further down and r.x - shown.x columns further in.
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                    ASSERT_EQ(alone.pixels[y * r.w + x], whole.pixels[(r.y - shown.y + y) * shown.w + r.x - shown.x + x])
                        << x << "," << y;
        }
    }
}

// Away from the edges a colour stays itself; across an edge it turns into the next colour
// step by step, never beyond either.
TEST(SmoothScale, ColoursStayWholeAndMixOnlyAtTheirEdges) {
    Canvas frame(40, 4);
    frame.FillRect({0, 0, 20, 4}, PixelRGB(255, 128, 0));
    frame.FillRect({20, 0, 20, 4}, PixelRGB(0, 0, 255));
    for (Scaling s : kScalings) {
        SCOPED_TRACE(testing::Message() << s.scale << "/" << s.per);
        const Viewport view{s.scale, {0, 0}, s.per};
        const Rect shown = view.ToWindow({0, 0, 40, 4});
        Bitmap out;
        DrawSmooth(frame, view, shown, out);
        // Two frame pixels on each side of the seam at 20 are left out, since the colours may mix
        // there.
        const Rect orange = view.ToWindow({0, 0, 18, 4}), blue = view.ToWindow({22, 0, 18, 4});
        int lastBlue = -1;
        for (int x = 0; x < shown.w; ++x) {
            for (int y = 0; y < shown.h; ++y) ASSERT_EQ(out.pixels[y * shown.w + x], out.pixels[x]) << x << "," << y;
            const Pixel p = out.pixels[x];
            if (x < orange.Right()) ASSERT_EQ(p, PixelRGB(255, 128, 0)) << x;
            if (x >= blue.x) ASSERT_EQ(p, PixelRGB(0, 0, 255)) << x;
            // On the way: red and green fall together as blue rises.
            ASSERT_GE(PixelB(p), lastBlue) << x;
            ASSERT_LE(std::abs(PixelR(p) - (255 - PixelB(p))), 1) << x;
            // With blue at 100, red must be 155 and green (128 * 155 + 127) / 255 = 78, each give
            // or take 1.
            ASSERT_LE(std::abs(PixelG(p) - (128 * (255 - PixelB(p)) + 127) / 255), 1) << x;
            lastBlue = PixelB(p);
        }
    }
}

}  // namespace
}  // namespace kw
