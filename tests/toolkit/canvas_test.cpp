#include "toolkit/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kw {
namespace {

const Pixel kBlack = ToPixel(clBlack);
const Pixel kWhite = ToPixel(clWhite);
const Pixel kRed = ToPixel(clRed);
const Pixel kLight = ToPixel(clBtnHighlight);
const Pixel kDark = ToPixel(cl3DDkShadow);

// A picture whose every pixel names its own source position, so a drawn pixel tells
// which source pixel it came from.
Bitmap Numbered(int w, int h) {
    Bitmap bmp{w, h, std::vector<Pixel>(static_cast<std::size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bmp.pixels[static_cast<std::size_t>(y) * w + x] = 0xFF000000u | x << 12 | y;
    return bmp;
}
Point SourceOf(Pixel p) { return {static_cast<int>(p >> 12 & 0xFFF), static_cast<int>(p & 0xFFF)}; }

// A small picture drawn from a character map, one character per pixel.
Bitmap FromArt(const std::vector<std::string>& rows, const std::function<Pixel(char)>& colourOf) {
    Bitmap bmp{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row) bmp.pixels.push_back(colourOf(c));
    return bmp;
}

std::vector<std::string> ArtOf(const Canvas& canvas, const Rect& r, const std::function<char(Pixel)>& nameOf) {
    std::vector<std::string> rows;
    for (int y = r.y; y < r.Bottom(); ++y) {
        rows.emplace_back();
        for (int x = r.x; x < r.Right(); ++x) rows.back() += nameOf(canvas.At(x, y));
    }
    return rows;
}

std::vector<Pixel> Snapshot(const Canvas& canvas) {
    return {canvas.Pixels(), canvas.Pixels() + static_cast<std::size_t>(canvas.Width()) * canvas.Height()};
}

TEST(Canvas, StartsBlackAndClipsToItsBounds) {
    Canvas canvas(7, 5);
    EXPECT_EQ(canvas.Clip(), (Rect{0, 0, 7, 5}));
    for (Pixel p : Snapshot(canvas)) EXPECT_EQ(p, kBlack);

    canvas.SetClip({-3, 2, 20, 20});
    EXPECT_EQ(canvas.Clip(), (Rect{0, 2, 7, 3}));
    canvas.SetClip({10, 10, 4, 4});
    EXPECT_TRUE(canvas.Clip().Empty());
    canvas.FillRect({0, 0, 7, 5}, kWhite);
    for (Pixel p : Snapshot(canvas)) EXPECT_EQ(p, kBlack);
}

TEST(Canvas, FillRectCoversExactlyTheRectInsideTheClip) {
    struct Case {
        Rect rect, clip;
    };
    const Case cases[] = {
        {{2, 3, 4, 2}, {0, 0, 10, 8}},      // inside
        {{-4, 5, 8, 9}, {0, 0, 10, 8}},     // half outside at the left and bottom
        {{1, 1, 8, 6}, {3, 0, 2, 8}},       // cut by the clip
        {{-50, -50, 10, 10}, {0, 0, 10, 8}},  // wholly outside
        {{0, 0, 10, 8}, {0, 0, 0, 0}},      // empty clip
    };
    for (const Case& c : cases) {
        Canvas canvas(10, 8);
        canvas.SetClip(c.clip);
        canvas.FillRect(c.rect, kRed);
        const Rect painted = c.rect.Intersect(c.clip);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(canvas.At(x, y), painted.Contains({x, y}) ? kRed : kBlack) << x << "," << y;
    }
}

const auto kBevelName = [](Pixel p) { return p == kLight ? 'L' : p == kDark ? 'D' : p == kBlack ? '.' : '?'; };

TEST(Canvas, FrameLightsTheTopLeftAndWinsTheDiagonals) {
    Canvas canvas(8, 7);
    canvas.Frame({1, 1, 6, 5}, 2, kLight, kDark);
    const std::vector<std::string> expected = {
        "........",
        ".LLLLLL.",
        ".LLLLLD.",
        ".LL..DD.",
        ".LLDDDD.",
        ".LDDDDD.",
        "........",
    };
    EXPECT_EQ(ArtOf(canvas, {0, 0, 8, 7}, kBevelName), expected);
}

TEST(Canvas, OnePixelFrameOfAPanel) {
    Canvas canvas(5, 4);
    canvas.Frame({0, 0, 5, 4}, 1, kLight, kDark);
    const std::vector<std::string> expected = {"LLLLL", "L...D", "L...D", "LDDDD"};
    EXPECT_EQ(ArtOf(canvas, {0, 0, 5, 4}, kBevelName), expected);
}

TEST(Canvas, FrameWiderThanItsRectFillsItWithoutSpilling) {
    Canvas canvas(6, 7);
    const Rect r{1, 1, 3, 4};
    canvas.Frame(r, 5, kLight, kDark);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(kBevelName(canvas.At(x, y)) == '.', !r.Contains({x, y})) << x << "," << y;
    EXPECT_EQ(canvas.At(1, 1), kLight);
    EXPECT_EQ(canvas.At(3, 4), kDark);
}

struct EllipseCase {
    Rect rect;
    int pen;
};

class EllipseShape : public ::testing::TestWithParam<EllipseCase> {};

// The badges of the window: a 1-px and a 2-px outline, plus odd sizes and a circle.
INSTANTIATE_TEST_SUITE_P(Badges, EllipseShape,
                         ::testing::Values(EllipseCase{{3, 2, 95, 57}, 1}, EllipseCase{{3, 2, 87, 49}, 2},
                                           EllipseCase{{0, 0, 20, 20}, 3}, EllipseCase{{1, 1, 9, 4}, 1},
                                           EllipseCase{{2, 3, 31, 17}, 0}));

TEST_P(EllipseShape, IsSymmetricSolidAndInsideItsRect) {
    const auto [r, pen] = GetParam();
    const Pixel fill = ToPixel(RGB(225, 225, 0)), outline = ToPixel(clGreen);
    Canvas canvas(r.Right() + 2, r.Bottom() + 2);
    canvas.Ellipse(r, fill, outline, pen);

    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            if (!r.Contains({x, y})) {
                EXPECT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
            }
        }

    for (int y = r.y; y < r.Bottom(); ++y) {
        int first = -1, last = -1;
        for (int x = r.x; x < r.Right(); ++x) {
            const int mx = 2 * r.x + r.w - 1 - x, my = 2 * r.y + r.h - 1 - y;
            EXPECT_EQ(canvas.At(x, y), canvas.At(mx, y)) << "left-right at " << x << "," << y;
            EXPECT_EQ(canvas.At(x, y), canvas.At(x, my)) << "top-bottom at " << x << "," << y;
            if (canvas.At(x, y) != kBlack) {
                if (first < 0) first = x;
                last = x;
            }
        }
        ASSERT_GE(first, 0) << "row " << y << " is empty";
        for (int x = first; x <= last; ++x) EXPECT_NE(canvas.At(x, y), kBlack) << "hole at " << x << "," << y;
    }
    // It touches all four sides of its rect, and leaves the corners free.
    const int midX = r.x + r.w / 2, midY = r.y + r.h / 2;
    EXPECT_NE(canvas.At(midX, r.y), kBlack);
    EXPECT_NE(canvas.At(r.x, midY), kBlack);
    EXPECT_EQ(canvas.At(r.x, r.y), kBlack);
    EXPECT_EQ(canvas.At(r.Right() - 1, r.Bottom() - 1), kBlack);
}

TEST_P(EllipseShape, OutlineIsPenWidthThickOnEachSide) {
    const auto [r, pen] = GetParam();
    const Pixel fill = ToPixel(RGB(225, 225, 0)), outline = ToPixel(clGreen);
    Canvas canvas(r.Right(), r.Bottom());
    canvas.Ellipse(r, fill, outline, pen);
    const int midX = r.x + r.w / 2, midY = r.y + r.h / 2;
    const int reach = std::min({pen, r.w / 2, r.h / 2});
    for (int i = 0; i < reach; ++i) {
        EXPECT_EQ(canvas.At(r.x + i, midY), outline) << "left, " << i;
        EXPECT_EQ(canvas.At(r.Right() - 1 - i, midY), outline) << "right, " << i;
        EXPECT_EQ(canvas.At(midX, r.y + i), outline) << "top, " << i;
        EXPECT_EQ(canvas.At(midX, r.Bottom() - 1 - i), outline) << "bottom, " << i;
    }
    if (2 * pen < std::min(r.w, r.h)) {
        EXPECT_EQ(canvas.At(r.x + pen, midY), fill);
        EXPECT_EQ(canvas.At(midX, r.y + pen), fill);
        EXPECT_EQ(canvas.At(midX, midY), fill);
    }
}

TEST(Canvas, CheckerAlternatesFromTheTopLeftOfItsRect) {
    Canvas canvas(6, 4);
    canvas.Checker({1, 0, 4, 3}, kLight, kDark);
    const std::vector<std::string> expected = {".LDLD.", ".DLDL.", ".LDLD.", "......"};
    EXPECT_EQ(ArtOf(canvas, {0, 0, 6, 4}, kBevelName), expected);
}

TEST(Canvas, OwnSizeBitmapIsCopiedPixelForPixelPartlyOffTheCanvas) {
    const Bitmap bmp = Numbered(12, 9);
    Canvas canvas(10, 10);
    canvas.DrawBitmap(bmp, {-3, 4, 12, 9}, false);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            if (y < 4 || x >= 9) {
                EXPECT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
            } else {
                EXPECT_EQ(SourceOf(canvas.At(x, y)).x, x + 3);
                EXPECT_EQ(SourceOf(canvas.At(x, y)).y, y - 4);
            }
        }
}

TEST(Canvas, BoardPictureAtOwnSizeIsCutToItsImage) {
    // A 436 x 433 picture in a 430 x 430 image at 5, 5: the clip of the image cuts it.
    const Bitmap bmp = Numbered(436, 433);
    Canvas canvas(450, 450);
    canvas.SetClip({5, 5, 430, 430});
    canvas.DrawBitmap(bmp, {5, 5, 436, 433}, false);
    EXPECT_EQ(SourceOf(canvas.At(5, 5)).x, 0);
    EXPECT_EQ(SourceOf(canvas.At(434, 434)).x, 429);
    EXPECT_EQ(SourceOf(canvas.At(434, 434)).y, 429);
    for (int i = 0; i < 450; ++i) {
        EXPECT_EQ(canvas.At(435, i), kBlack);
        EXPECT_EQ(canvas.At(i, 435), kBlack);
    }
}

TEST(Canvas, StretchedBitmapTakesTheNearestSourcePixel) {
    // The 443 x 430 disc drawn 410 x 397 at the top of its 410 x 410 image.
    const Bitmap bmp = Numbered(443, 430);
    Canvas canvas(430, 430);
    canvas.SetClip({18, 15, 410, 410});
    canvas.DrawBitmap(bmp, {18, 15, 410, 397}, false);
    struct Corner {
        int dx, dy, sx, sy;
    };
    const Corner corners[] = {{0, 0, 0, 0}, {409, 0, 441, 0}, {0, 396, 0, 428}, {409, 396, 441, 428},
                              {205, 198, 221, 214}};
    for (const Corner& c : corners) {
        const Point src = SourceOf(canvas.At(18 + c.dx, 15 + c.dy));
        EXPECT_EQ(src.x, c.sx) << c.dx << "," << c.dy;
        EXPECT_EQ(src.y, c.sy) << c.dx << "," << c.dy;
    }
    for (int x = 18; x < 428; ++x) EXPECT_EQ(canvas.At(x, 15 + 397), kBlack) << "the free strip at " << x;
}

TEST(Canvas, KeyedBitmapLeavesOutExactlyItsBottomLeftColour) {
    const Pixel nearWhite = PixelRGB(254, 255, 255);
    struct Case {
        const char* what;
        std::vector<std::string> art;  // W white, w near white, R red, G green
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"white key", {"WwRW", "GWWw", "WRGW"}, {".wR.", "G..w", ".RG."}},
        {"red key", {"WwRW", "GRWw", "RWGW"}, {"Ww.W", "G.Ww", ".WGW"}},
        {"nothing but the key", {"GG", "GG"}, {"..", ".."}},
    };
    const auto colourOf = [&](char c) {
        return c == 'W' ? kWhite : c == 'w' ? nearWhite : c == 'R' ? kRed : ToPixel(clGreen);
    };
    const auto nameOf = [&](Pixel p) {
        return p == kWhite ? 'W' : p == nearWhite ? 'w' : p == kRed ? 'R' : p == ToPixel(clGreen) ? 'G' : '.';
    };
    for (const Case& c : cases) {
        const Bitmap bmp = FromArt(c.art, colourOf);
        Canvas canvas(bmp.width + 2, bmp.height + 2);
        canvas.DrawBitmap(bmp, {1, 1, bmp.width, bmp.height}, true);
        EXPECT_EQ(ArtOf(canvas, {1, 1, bmp.width, bmp.height}, nameOf), c.expected) << c.what;

        Canvas stretched(2 * bmp.width, 2 * bmp.height);
        stretched.DrawBitmap(bmp, {0, 0, 2 * bmp.width, 2 * bmp.height}, true);
        for (int y = 0; y < stretched.Height(); ++y)
            for (int x = 0; x < stretched.Width(); ++x)
                EXPECT_EQ(nameOf(stretched.At(x, y)), c.expected[y / 2][x / 2]) << c.what << " stretched";
    }
}

TEST(Canvas, UnkeyedDrawKeepsTheKeyColour) {
    const Bitmap bmp = FromArt({"RW", "WW"}, [](char c) { return c == 'R' ? kRed : kWhite; });
    Canvas canvas(2, 2);
    canvas.DrawBitmap(bmp, {0, 0, 2, 2}, false);
    EXPECT_EQ(canvas.At(1, 1), kWhite);
}

TEST(Canvas, BitmapsWithoutPixelsDrawNothing) {
    Bitmap wrongSize{4, 4, std::vector<Pixel>(10, kRed)};
    const Bitmap cases[] = {Bitmap{}, Bitmap{0, 3, {}}, wrongSize};
    for (const Bitmap& bmp : cases)
        for (bool keyed : {false, true})
            for (const Rect& dest : {Rect{0, 0, 4, 4}, Rect{0, 0, 8, 8}}) {
                Canvas canvas(8, 8);
                canvas.DrawBitmap(bmp, dest, keyed);
                for (Pixel p : Snapshot(canvas)) EXPECT_EQ(p, kBlack);
            }
}

// What a drawn bitmap must give, pixel by pixel, straight from the rules.
Pixel ExpectedBitmapPixel(const Bitmap& bmp, const Rect& dest, const Rect& clip, bool keyed, int x, int y,
                          Pixel under) {
    if (!dest.Intersect(clip).Contains({x, y})) return under;
    const int sx = static_cast<int>(static_cast<long long>(x - dest.x) * bmp.width / dest.w);
    const int sy = static_cast<int>(static_cast<long long>(y - dest.y) * bmp.height / dest.h);
    const Pixel p = bmp.At(sx, sy);
    return keyed && p == bmp.BottomLeft() ? under : p;
}

TEST(Canvas, BitmapDrawsMatchThePixelRulesAtAnyPlaceAndClip) {
    std::mt19937 random(20261216);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // A picture on white with blobs of colour, some touching the edges, reused for every
    // draw so that its remembered runs must serve every clip.
    Bitmap bmp{37, 23, std::vector<Pixel>(37 * 23, kWhite)};
    for (int blob = 0; blob < 40; ++blob) {
        const int x0 = pick(-3, 36), y0 = pick(0, 22), len = pick(1, 9);
        const Pixel colour = PixelRGB(pick(0, 255), pick(0, 255), pick(0, 254));
        for (int x = std::max(x0, 0); x < std::min(x0 + len, 37); ++x) bmp.pixels[y0 * 37 + x] = colour;
    }
    bmp.pixels[22 * 37] = kWhite;

    for (int round = 0; round < 300; ++round) {
        const bool stretched = round % 3 == 0;
        const Rect dest{pick(-40, 45), pick(-25, 35), stretched ? pick(1, 80) : 37, stretched ? pick(1, 50) : 23};
        const Rect clip{pick(-5, 40), pick(-5, 30), pick(0, 50), pick(0, 40)};
        const bool keyed = round % 2 == 0;
        Canvas canvas(48, 36);
        canvas.Checker({0, 0, 48, 36}, kLight, kDark);
        const std::vector<Pixel> before = Snapshot(canvas);
        canvas.SetClip(clip);
        canvas.DrawBitmap(bmp, dest, keyed);
        const Rect effective = canvas.Clip();
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(canvas.At(x, y), ExpectedBitmapPixel(bmp, dest, effective, keyed, x, y, before[y * 48 + x]))
                    << "round " << round << " at " << x << "," << y;
    }
}

TEST(Canvas, KeyedDrawFollowsANewKeyColour) {
    Bitmap bmp = FromArt({"RW", "WR"}, [](char c) { return c == 'R' ? kRed : kWhite; });
    Canvas canvas(2, 2);
    canvas.DrawBitmap(bmp, {0, 0, 2, 2}, true);
    EXPECT_EQ(canvas.At(0, 0), kRed);

    bmp.pixels = {kRed, kWhite, kRed, kWhite};  // now keyed on red
    bmp.opaqueRuns.reset();
    canvas.FillRect({0, 0, 2, 2}, kBlack);
    canvas.DrawBitmap(bmp, {0, 0, 2, 2}, true);
    EXPECT_EQ(canvas.At(0, 0), kBlack);
    EXPECT_EQ(canvas.At(1, 0), kWhite);
}

// Every primitive under a clip paints what it paints without one, inside the clip only.
TEST(Canvas, EveryPrimitiveKeepsInsideTheClip) {
    const Bitmap picture = Numbered(30, 20);
    const Bitmap keyedPicture = FromArt({"RWWRR", "WRRWW", "WWRWW"}, [](char c) { return c == 'R' ? kRed : kWhite; });
    const Font font{Typeface::Arial, 15, true};
    struct Case {
        const char* what;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"fill", [](Canvas& c) { c.FillRect({2, 3, 30, 20}, kRed); }},
        {"frame", [](Canvas& c) { c.Frame({2, 3, 30, 20}, 2, kLight, kDark); }},
        {"ellipse", [](Canvas& c) { c.Ellipse({1, 2, 31, 19}, kRed, kDark, 2); }},
        {"checker", [](Canvas& c) { c.Checker({3, 1, 25, 17}, kLight, kDark); }},
        {"bitmap", [&](Canvas& c) { c.DrawBitmap(picture, {-2, 4, 30, 20}, false); }},
        {"stretched", [&](Canvas& c) { c.DrawBitmap(picture, {3, -1, 27, 26}, false); }},
        {"keyed", [&](Canvas& c) { c.DrawBitmap(keyedPicture, {5, 5, 5, 3}, true); }},
        {"keyed stretched", [&](Canvas& c) { c.DrawBitmap(keyedPicture, {1, 1, 31, 23}, true); }},
        {"text", [&](Canvas& c) { c.DrawText({1, 2}, "0 Punkte", font, kRed); }},
    };
    const Rect clips[] = {{7, 6, 11, 9}, {0, 0, 9, 30}, {20, 11, 30, 30}, {-5, 13, 60, 1}};
    for (const Case& c : cases) {
        Canvas whole(34, 26);
        c.draw(whole);
        for (const Rect& clip : clips) {
            Canvas clipped(34, 26);
            clipped.SetClip(clip);
            c.draw(clipped);
            for (int y = 0; y < 26; ++y)
                for (int x = 0; x < 34; ++x)
                    ASSERT_EQ(clipped.At(x, y), clip.Contains({x, y}) ? whole.At(x, y) : kBlack)
                        << c.what << " at " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace kw
