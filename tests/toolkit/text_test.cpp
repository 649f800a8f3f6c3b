/*
 * Checks how text is measured, drawn and decoded from UTF-8. The drawing tests write on a canvas
 * filled with one ground colour and treat every pixel that differs from it as ink, which is then
 * boxed, summed or compared with the cell MeasureText gives. The decoding tests feed single
 * sequences to NextCodePoint, then check through text widths that broken bytes measure like the
 * replacement character.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/font.h"
#include "toolkit/text.h"

namespace kw {
namespace {

const Font kPoints{Typeface::Arial, 15, true};
const Font kSmall{Typeface::MSSansSerif, 11, false};
const Font kClock{Typeface::System, 27, true};
const Pixel kGround = ToPixel(clMoneyGreen);
const Pixel kInk = ToPixel(clGreen);

// The smallest rectangle holding every pixel that differs from the ground.
Rect InkBox(const Canvas& canvas, Pixel ground) {
    // The box starts empty and stays so when nothing differs, which the test of fonts without
    // height relies on. Ink at (3, 4) and (6, 5) gives {3, 4, 4, 2}.
    Rect box;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (canvas.At(x, y) != ground) box = box.Union({x, y, 1, 1});
    return box;
}

// Adds up how far each pixel's channels are from the ground, so both more ink and stronger ink
// raise the sum. A pixel off by 10, 20 and 5 adds 35; where it lies makes no difference.
int InkSum(const Canvas& canvas, Pixel ground) {
    int sum = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            sum += std::abs(PixelR(canvas.At(x, y)) - PixelR(ground)) + std::abs(PixelG(canvas.At(x, y)) - PixelG(ground)) +
                   std::abs(PixelB(canvas.At(x, y)) - PixelB(ground));
    return sum;
}

// The ground must be filled before the text is drawn, because InkBox and InkSum take any other
// colour for ink.
Canvas Written(std::string_view text, const Font& font, Point origin = {10, 10}) {
    Canvas canvas(200, 60);
    canvas.FillRect({0, 0, 200, 60}, kGround);
    canvas.DrawText(origin, text, font, kInk);
    return canvas;
}

TEST(MeasureText, LongerTextIsWiderAndTheLineHeightIsAscentPlusDescent) {
    const TextExtent one = MeasureText("0", kPoints), label = MeasureText("0 Punkte", kPoints);
    EXPECT_GT(one.width, 0);
    EXPECT_GT(label.width, one.width);
    EXPECT_GT(MeasureText("100 Punkte", kPoints).width, label.width);
    EXPECT_EQ(label.height, one.height);
    EXPECT_EQ(label.ascent, one.ascent);

    // Text without characters has no width but still keeps the height of a line.
    const TextExtent empty = MeasureText("", kPoints);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, label.height);
}

TEST(MeasureText, LineHeightsOfTheWindowsLabels) {
    struct Case {
        Font font;
        int height;
    };
    // The badges' points label is 18 px tall, the small sum labels 13 px.
    const Case cases[] = {{kPoints, 18}, {kSmall, 13}, {{Typeface::MSSansSerif, 11, true}, 13}};
    for (const Case& c : cases) {
        const TextExtent e = MeasureText("Summe ", c.font);
        EXPECT_EQ(e.height, c.height) << c.font.height;
        // The ascent takes more than half of the line but leaves room below the baseline: 10 to 17
        // of 18 px, or 7 to 12 of 13.
        EXPECT_GT(e.ascent, e.height / 2);
        EXPECT_LT(e.ascent, e.height);
    }
}

TEST(MeasureText, TypefacesStandInForEachOther) {
    // One sans-serif face stands in for all three; "System" is always bold.
    EXPECT_EQ(MeasureText("Summe 0", {Typeface::Arial, 13, false}).width,
              MeasureText("Summe 0", {Typeface::MSSansSerif, 13, false}).width);
    EXPECT_EQ(MeasureText("00:00", {Typeface::System, 27, false}).width,
              MeasureText("00:00", {Typeface::Arial, 27, true}).width);
    // The clock keeps inside the 87-px badge it stands on.
    EXPECT_LE(MeasureText("00:00", kClock).width, 72);
}

// Widths are whole pixels, so kerning has to save at least one of them; adding up the widths of
// single letters therefore does not give the width of a text.
TEST(MeasureText, KerningPullsPairsTogether) {
    const int pair = MeasureText("AV", kPoints).width;
    EXPECT_LT(pair, MeasureText("A", kPoints).width + MeasureText("V", kPoints).width);
}

// Unlike an empty text, a font of zero or negative height has no line height either, and drawing
// with it leaves the canvas as it was.
TEST(MeasureText, FontsWithoutHeightHaveNoText) {
    for (int height : {0, -11}) {
        const TextExtent e = MeasureText("0 Punkte", {Typeface::Arial, height, true});
        EXPECT_EQ(e.width, 0);
        EXPECT_EQ(e.height, 0);
        const Canvas canvas = Written("0 Punkte", {Typeface::Arial, height, true});
        EXPECT_TRUE(InkBox(canvas, kGround).Empty());
    }
}

TEST(DrawText, InkLiesInTheColourWithinTheMeasuredCell) {
    // An ink whose channels differ from the ground's in different amounts, so that a
    // pixel blended towards any other colour shows.
    const Pixel ink = PixelRGB(20, 60, 250);
    const std::string_view texts[] = {"0 Punkte", "00:00", "Summe ", "Es wurde keine Maus gefunden."};
    const Font fonts[] = {kPoints, kSmall, kClock, {Typeface::MSSansSerif, 16, true}};
    for (std::string_view text : texts)
        for (const Font& font : fonts) {
            // The origin keeps clear of the canvas edges, so that ink straying left of the cell or
            // above it lands on the canvas and is caught.
            const Point origin{7, 9};
            Canvas canvas(600, 60);
            canvas.FillRect({0, 0, 600, 60}, kGround);
            canvas.DrawText(origin, text, font, ink);
            const TextExtent e = MeasureText(text, font);
            const Rect cell{origin.x, origin.y, e.width, e.height};
            double strongest = 0;
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x) {
                    const Pixel p = canvas.At(x, y);
                    if (p == kGround) continue;
                    ASSERT_TRUE(cell.Contains({x, y})) << text << " at " << font.height << " px: ink at " << x << "," << y;
                    // Every channel lies the same share of the way from ground to ink.
                    const double share = double(PixelR(kGround) - PixelR(p)) / (PixelR(kGround) - PixelR(ink));
                    // The share comes from red alone and predicts the other two channels. If red
                    // is halfway to the ink, green and blue must be within 2.5 of their own
                    // halfway values, which leaves room for rounding.
                    for (auto channel : {PixelG, PixelB}) {
                        const double expected = channel(kGround) + share * (channel(ink) - channel(kGround));
                        EXPECT_NEAR(channel(p), expected, 2.5) << text << " at " << x << "," << y;
                    }
                    strongest = std::max(strongest, share);
                }
            // Ground pixels are skipped above, so a blank canvas would pass without this: some
            // pixel must come more than 0.7 of the way to the ink.
            EXPECT_GT(strongest, 0.7) << text << " at " << font.height << " px";
        }
}

TEST(DrawText, DigitsSitOnTheBaselineAndDescendersHangBelowIt) {
    const Point origin{10, 10};
    const int ascent = MeasureText("0", kPoints).ascent;
    const Rect digit = InkBox(Written("0", kPoints, origin), kGround);
    // Bottom is one past the last inked row. With the origin at 10 and an ascent of 14, it must be
    // 24 or 25, so a round digit may dip one row below the baseline.
    EXPECT_GE(digit.Bottom(), origin.y + ascent);
    EXPECT_LE(digit.Bottom(), origin.y + ascent + 1);
    EXPECT_GT(digit.y, origin.y);

    const Rect descender = InkBox(Written("p", kPoints, origin), kGround);
    // The tail has to reach at least three rows below the baseline, yet stay within the measured
    // line height.
    EXPECT_GT(descender.Bottom(), origin.y + ascent + 2);
    EXPECT_LE(descender.Bottom(), origin.y + MeasureText("p", kPoints).height);
}

TEST(DrawText, BoldIsWiderOrDarkerThanRegular) {
    const Font regular{Typeface::Arial, 15, false};
    const int regularWidth = MeasureText("0 Punkte", regular).width, boldWidth = MeasureText("0 Punkte", kPoints).width;
    const int regularInk = InkSum(Written("0 Punkte", regular), kGround), boldInk = InkSum(Written("0 Punkte", kPoints), kGround);
    // Both must grow: the bold text takes more width and also leaves more ink in total.
    EXPECT_GT(boldWidth, regularWidth);
    EXPECT_GT(boldInk, regularInk);
}

TEST(DrawText, UmlautsHaveTheirOwnGlyphs) {
    const Font fonts[] = {kSmall, kPoints, kClock};
    const char32_t umlauts[] = {U'ä', U'ö', U'ü', U'Ä', U'Ö', U'Ü', U'ß'};
    for (const Font& font : fonts) {
        // Glyph index 0 stands for a character the font lacks, so each umlaut needs another index
        // in every font.
        for (char32_t c : umlauts) EXPECT_NE(text::GlyphOf(font, c).index, 0u) << static_cast<unsigned>(c);
        EXPECT_EQ(text::GlyphOf(font, 0xE000).index, 0u) << "a private-use code point has no glyph";
    }
    // "ü" is drawn as a u with two dots, not as the missing-glyph box.
    const Canvas u = Written("u", kPoints), umlaut = Written("\xC3\xBC", kPoints),
                 missing = Written("\xEE\x80\x80", kPoints);
    // A smaller y is higher up: the dots raise the top of the ink, while the bottom stays that of
    // the plain u.
    EXPECT_LT(InkBox(umlaut, kGround).y, InkBox(u, kGround).y);
    EXPECT_EQ(InkBox(umlaut, kGround).Bottom(), InkBox(u, kGround).Bottom());
    EXPECT_NE(InkSum(umlaut, kGround), InkSum(missing, kGround));
}

// Two new canvases get the same text and must agree in all 12,000 pixels. Neither is filled first,
// so a new canvas must also start with the same content each time.
TEST(DrawText, RepeatedTextDrawsTheSame) {
    Canvas canvas(200, 60);
    canvas.DrawText({3, 4}, "Fertig f\xC3\xBCr heute", kSmall, kInk);
    const Canvas again = [] {
        Canvas c(200, 60);
        c.DrawText({3, 4}, "Fertig f\xC3\xBCr heute", kSmall, kInk);
        return c;
    }();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(canvas.At(x, y), again.At(x, y));
}

TEST(Utf8, DecodesWellFormedSequencesAndReplacesTheRest) {
    struct Case {
        std::string_view bytes;
        char32_t codePoint;
        std::size_t length;
    };
    // Continuation bytes add six bits each: E2 82 AC gives 0x2000 + 0x80 + 0x2C = 0x20AC, the euro
    // sign. By the same sum ED A0 80 would be 0xD800 and F4 90 80 80 would be 0x110000, and both
    // are refused.
    const Case cases[] = {
        {"A", U'A', 1},
        {"\xC3\xBC", U'ü', 2},
        {"\xE2\x82\xAC", U'€', 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4},
        {"\xC3", 0xFFFD, 1},              // cut off at the end of the text
        {"\xE2\x82", 0xFFFD, 1},
        {"\xC3\x41", 0xFFFD, 1},          // no continuation byte
        {"\x80", 0xFFFD, 1},              // stray continuation
        {"\xC0\x80", 0xFFFD, 1},          // overlong
        {"\xE0\x80\x80", 0xFFFD, 1},      // overlong
        {"\xED\xA0\x80", 0xFFFD, 1},      // surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1},  // beyond U+10FFFF
        {"\xFF", 0xFFFD, 1},
    };
    for (const Case& c : cases) {
        // The position is moved past what was read. A malformed sequence uses up one byte only, so
        // a good character right after it, such as the 0x41 after 0xC3, is still read.
        std::size_t pos = 0;
        EXPECT_EQ(text::NextCodePoint(c.bytes, pos), c.codePoint) << testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(pos, c.length) << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(Utf8, BrokenTextStillDrawsEveryWellFormedCharacter) {
    EXPECT_EQ(MeasureText("0\xC3", kSmall).width, MeasureText("0\xEF\xBF\xBD", kSmall).width);
    // The literal is split before the A because A is a hex digit and would otherwise be read as
    // part of the escape \xBD.
    EXPECT_EQ(MeasureText("\xC3\x41", kSmall).width, MeasureText("\xEF\xBF\xBD" "A", kSmall).width);
}

}  // namespace
}  // namespace kw
