#include "toolkit/viewport.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Every window pixel, margin included on all four sides, goes back to the frame pixel
// under its centre, which the window pixels of that frame pixel include; margin pixels go
// back to no frame pixel at all. At a whole factor every frame pixel is a clean square.
TEST(Viewport, WindowPixelsFindTheFramePixelTheyShow) {
    const Rect frame{0, 0, 7, 5};
    struct Case {
        int scale;
        Point origin;
        int per;
    };
    for (Case c : {Case{1, {0, 0}, 1}, Case{1, {3, 2}, 1}, Case{2, {0, 0}, 1}, Case{2, {5, 3}, 1}, Case{3, {4, 7}, 1},
                   Case{4, {9, 1}, 1}, Case{3, {-4, -2}, 1}, Case{768, {6, 0}, 566}, Case{13, {2, 3}, 7},
                   Case{500, {20, 0}, 566}, Case{5, {1, 1}, 3}}) {
        SCOPED_TRACE(testing::Message() << c.scale << "/" << c.per << " at " << c.origin.x << "," << c.origin.y);
        const Viewport view{c.scale, c.origin, c.per};
        const Rect shown = view.ToWindow(frame);
        EXPECT_EQ(shown.x, c.origin.x);
        EXPECT_EQ(shown.y, c.origin.y);
        EXPECT_EQ(shown.w, (14 * c.scale + c.per) / (2 * c.per));  // to the nearest pixel
        EXPECT_EQ(shown.h, (10 * c.scale + c.per) / (2 * c.per));
        for (int y = shown.y - 9; y < shown.Bottom() + 9; ++y)
            for (int x = shown.x - 9; x < shown.Right() + 9; ++x) {
                const Point back = view.ToFrame({x, y});
                ASSERT_EQ(frame.Contains(back), shown.Contains({x, y})) << x << "," << y;
                const Rect pixel = view.ToWindow({back.x, back.y, 1, 1});
                ASSERT_TRUE(pixel.Contains({x, y})) << x << "," << y;
                if (view.Crisp()) {
                    ASSERT_EQ(pixel.w, c.scale);
                    ASSERT_EQ(pixel.h, c.scale);
                }
            }
    }
}

TEST(Viewport, MarginPixelNextToTheFrameStaysOutside) {
    const Viewport view{2, {10, 20}};
    EXPECT_EQ(view.ToFrame({9, 25}), (Point{-1, 2}));
    EXPECT_EQ(view.ToFrame({12, 19}), (Point{1, -1}));
    EXPECT_EQ(view.ToFrame({10, 20}), (Point{0, 0}));
}

TEST(Viewport, FitsTheLargestWholeFactorCentred) {
    struct Case {
        int windowWidth, windowHeight, cap;
        Viewport expected;
    };
    const Case cases[] = {
        {632, 566, 4, {1, {0, 0}}},         // a window of the frame's own size
        {1264, 1132, 4, {2, {0, 0}}},       // a window opened at twice the size
        {2528, 2264, 4, {4, {0, 0}}},
        {1024, 768, 4, {1, {196, 101}}},    // full screen, too small for twice
        {1920, 1080, 4, {1, {644, 257}}},   // 1080 rows hold 566 once only
        {2560, 1440, 4, {2, {648, 154}}},
        {3840, 2160, 4, {3, {972, 231}}},
        {7680, 4320, 4, {4, {2576, 1028}}}, // never beyond four
        {3840, 2160, 1, {1, {1604, 797}}},  // a chosen factor caps the fit
        {3840, 2160, 2, {2, {1288, 514}}},
        {1263, 1132, 4, {1, {315, 283}}},   // one column short of twice
        {600, 500, 4, {1, {-16, -33}}},     // a screen smaller than the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " cap " << c.cap);
        const Viewport got = FitFrame(632, 566, c.windowWidth, c.windowHeight, c.cap);
        EXPECT_EQ(got.scale, c.expected.scale);
        EXPECT_EQ(got.origin, c.expected.origin);
    }
}

// A full screen: crisp at a whole factor that fills nine tenths of the limiting side, else
// smooth, filling it; centred either way.
TEST(Viewport, FillsTheScreen) {
    struct Case {
        int screenWidth, screenHeight;
        Viewport expected;
    };
    const Case cases[] = {
        {1366, 768, {768, {254, 0}, 566}},      // the common laptop: 858 x 768
        {1920, 1080, {1080, {357, 0}, 566}},    // 1206 x 1080
        {1280, 1024, {1024, {68, 0}, 566}},
        {2560, 1440, {1440, {476, 0}, 566}},    // twice would leave a fifth empty
        {3840, 2160, {2160, {714, 0}, 566}},
        {1600, 1200, {2, {168, 34}, 1}},        // twice fills 94 %
        {1264, 1132, {2, {0, 0}, 1}},
        {1000, 628, {1, {184, 31}, 1}},         // 566 of 628 rows: 90.1 %
        {1000, 629, {629, {149, 0}, 566}},      // 566 of 629: not quite nine tenths
        {1330, 1200, {2, {33, 34}, 1}},         // the width limits: 1264 of 1330
        {768, 1366, {768, {0, 339}, 632}},      // upright: the width limits
        {7680, 4320, {7, {1628, 179}, 1}},      // seven times fills 92 %
        {600, 500, {500, {21, 0}, 566}},        // smaller than the frame: it shrinks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight);
        const Viewport got = FillScreen(632, 566, c.screenWidth, c.screenHeight);
        EXPECT_EQ(got.scale, c.expected.scale);
        EXPECT_EQ(got.per, c.expected.per);
        EXPECT_EQ(got.origin, c.expected.origin);
        const Rect shown = got.ToWindow({0, 0, 632, 566});
        EXPECT_TRUE((Rect{0, 0, c.screenWidth, c.screenHeight}.Intersect(shown) == shown));
    }
}

// Xft.dpi first, then GDK_SCALE, then the output scale, then the density; never below 1.
TEST(Viewport, DesktopScaleFromWhatTheDesktopSays) {
    struct Case {
        DesktopHints desktop;
        int expected;
    };
    const Case cases[] = {
        {{}, 1},
        {{.xftDpi = 96}, 1},
        {{.xftDpi = 120}, 1},
        {{.xftDpi = 144}, 2},  // half way rounds up
        {{.xftDpi = 192}, 2},
        {{.xftDpi = 288}, 3},
        {{.xftDpi = 384}, 4},
        {{.xftDpi = 480}, 5},  // how much fits the screen is the window's concern
        {{.xftDpi = 40}, 1},
        {{.xftDpi = 96, .gdkScale = 2, .pixelsPerPoint = 2, .dpi = 300}, 1},
        {{.xftDpi = 192, .gdkScale = 3}, 2},
        {{.gdkScale = 2}, 2},
        {{.gdkScale = 2, .pixelsPerPoint = 3, .dpi = 400}, 2},
        {{.gdkScale = 1, .dpi = 192}, 1},
        {{.pixelsPerPoint = 2}, 2},
        {{.pixelsPerPoint = 3, .dpi = 96}, 3},
        {{.dpi = 96}, 1},
        {{.dpi = 167}, 1},
        {{.dpi = 168}, 2},
        {{.dpi = 288}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopScale(c.desktop), c.expected)
            << "Xft.dpi " << c.desktop.xftDpi << ", GDK_SCALE " << c.desktop.gdkScale << ", output scale "
            << c.desktop.pixelsPerPoint << ", " << c.desktop.dpi << " dpi";
}

}  // namespace
}  // namespace kw
