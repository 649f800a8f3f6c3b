#include "toolkit/viewport.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Every window pixel, margin included on all four sides, goes back to the one frame
// pixel whose square holds it; margin pixels go back to no frame pixel at all.
TEST(Viewport, FramePixelsBecomeSquaresAndWindowPixelsFindTheirSquare) {
    const Rect frame{0, 0, 7, 5};
    struct Case {
        int scale;
        Point origin;
    };
    for (Case c : {Case{1, {0, 0}}, Case{1, {3, 2}}, Case{2, {0, 0}}, Case{2, {5, 3}}, Case{3, {4, 7}},
                   Case{4, {9, 1}}, Case{3, {-4, -2}}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " at " << c.origin.x << "," << c.origin.y);
        const Viewport view{c.scale, c.origin};
        const Rect shown = view.ToWindow(frame);
        EXPECT_EQ(shown, (Rect{c.origin.x, c.origin.y, 7 * c.scale, 5 * c.scale}));
        for (int y = shown.y - 9; y < shown.Bottom() + 9; ++y)
            for (int x = shown.x - 9; x < shown.Right() + 9; ++x) {
                const Point back = view.ToFrame({x, y});
                ASSERT_EQ(frame.Contains(back), shown.Contains({x, y})) << x << "," << y;
                const Rect square = view.ToWindow({back.x, back.y, 1, 1});
                ASSERT_EQ(square.w, c.scale);
                ASSERT_EQ(square.h, c.scale);
                ASSERT_TRUE(square.Contains({x, y})) << x << "," << y;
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

TEST(Viewport, DesktopScaleFromDensityOrPixelsPerPoint) {
    struct Case {
        float dpi;
        int pixelsPerPoint, expected;
    };
    const Case cases[] = {
        {0, 1, 1},    {96, 1, 1},  {144, 1, 1}, {167, 1, 1}, {168, 1, 2}, {192, 1, 2},
        {288, 1, 3},  {384, 1, 4}, {600, 1, 4}, {0, 2, 2},   {96, 2, 2},  {0, 3, 3},
        {192, 3, 3},  {288, 2, 3}, {0, 6, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopScale(c.dpi, c.pixelsPerPoint), c.expected) << c.dpi << " dpi, " << c.pixelsPerPoint;
}

}  // namespace
}  // namespace kw
