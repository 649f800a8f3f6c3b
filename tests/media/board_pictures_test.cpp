// The board's own pictures as the game reads them: faces, board picture, curtains, banner,
// button glyphs and icon decode to their sizes in the formats they are stored in, the keyed
// ones stand on pure white, and the faces keep the grounds and numeral places the board needs.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "media/bmp.h"
#include "media/icon.h"
#include "media/pictures.h"
#include "media/resources.h"

namespace kw {
namespace {

enum class Stored { Bitmap24, ProgressiveJpeg };

struct BoardPicture {
    std::string name;
    Stored stored;
    int width, height;
    bool keyed;  // drawn with its bottom-left colour left out
};

void PrintTo(const BoardPicture& p, std::ostream* os) { *os << p.name; }

std::string FaceName(const char* family, int number) {
    return family + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

std::vector<BoardPicture> BoardPictures() {
    std::vector<BoardPicture> all = {
        {"Image_Zahlenfeld", Stored::ProgressiveJpeg, 436, 433, false},
        {"Image_Vor_oben", Stored::ProgressiveJpeg, 430, 215, false},
        {"Image_Nach_Oben", Stored::ProgressiveJpeg, 430, 215, false},
        {"Image_VorNach_unten", Stored::ProgressiveJpeg, 430, 215, false},
        {"Image_Anleitung", Stored::Bitmap24, 290, 50, true},
        {"SpeedButton_Start", Stored::Bitmap24, 100, 60, true},
        {"SpeedButton_Beenden", Stored::Bitmap24, 100, 60, true},
        {"SpeedButton_leicht", Stored::Bitmap24, 110, 55, true},
        {"SpeedButton_mittel", Stored::Bitmap24, 110, 55, true},
        {"SpeedButton_schwer", Stored::Bitmap24, 110, 55, true},
    };
    for (const char* family : {"Image_ZA", "Image_ZB"})
        for (int n = 0; n < 16; ++n) all.push_back({FaceName(family, n), Stored::Bitmap24, 100, 100, false});
    return all;
}

std::vector<BoardPicture> KeyedPictures() {
    std::vector<BoardPicture> keyed;
    for (const BoardPicture& p : BoardPictures())
        if (p.keyed) keyed.push_back(p);
    return keyed;
}

std::span<const std::uint8_t> StoredBytes(const BoardPicture& p) {
    const StoredFile stored = FindStored(p.name);
    EXPECT_EQ(stored.format, p.stored == Stored::Bitmap24 ? FileFormat::Bitmap : FileFormat::Jpeg) << p.name;
    return stored.bytes;
}

// The frame header of a JPEG file image: its marker and each component's sampling byte.
struct JpegFrame {
    int marker = 0;
    std::vector<int> sampling;
};

std::optional<JpegFrame> FrameOf(std::span<const std::uint8_t> jpeg) {
    std::size_t at = 2;  // after the start-of-image marker
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const int marker = jpeg[at + 1];
        const std::size_t length = static_cast<std::size_t>(jpeg[at + 2] << 8 | jpeg[at + 3]);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 10 > jpeg.size()) return std::nullopt;
            JpegFrame f{marker, {}};
            const int components = jpeg[at + 9];
            for (int c = 0; c < components && at + 12 + 3 * c <= jpeg.size(); ++c)
                f.sampling.push_back(jpeg[at + 11 + 3 * c]);
            return f;
        }
        at += 2 + length;
    }
    return std::nullopt;
}

::testing::AssertionResult ColourNear(Pixel p, std::array<int, 3> want, int tolerance) {
    const std::array<int, 3> got = {PixelR(p), PixelG(p), PixelB(p)};
    for (int c = 0; c < 3; ++c)
        if (std::abs(got[c] - want[c]) > tolerance)
            return ::testing::AssertionFailure() << "got " << got[0] << "," << got[1] << "," << got[2]
                                                 << ", want " << want[0] << "," << want[1] << "," << want[2]
                                                 << " within " << tolerance;
    return ::testing::AssertionSuccess();
}

std::string NameOf(const ::testing::TestParamInfo<BoardPicture>& picture) { return picture.param.name; }

class BoardPictureTest : public ::testing::TestWithParam<BoardPicture> {};

TEST_P(BoardPictureTest, DecodesToItsSizeInItsStoredFormat) {
    const BoardPicture& p = GetParam();
    const auto image = StoredBytes(p);
    ASSERT_FALSE(image.empty()) << p.name << " is not built in";
    const auto picture = LoadPicture(p.name);
    ASSERT_TRUE(picture) << p.name << " does not decode";
    EXPECT_EQ(picture->width, p.width);
    EXPECT_EQ(picture->height, p.height);
    if (p.stored == Stored::Bitmap24) {
        ASSERT_GE(image.size(), 34u);
        EXPECT_EQ(LoadLe16(&image[28]), 24) << "bits per pixel";
        EXPECT_EQ(LoadLe32(&image[30]), 0u) << "compression";
    } else {
        const auto frame = FrameOf(image);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->marker, 0xC2) << "progressive";
        EXPECT_EQ(frame->sampling, (std::vector<int>{0x11, 0x11, 0x11})) << "three components, no subsampling";
    }
}

INSTANTIATE_TEST_SUITE_P(Board, BoardPictureTest, ::testing::ValuesIn(BoardPictures()),
                         NameOf);

class KeyedPictureTest : public ::testing::TestWithParam<BoardPicture> {};

TEST_P(KeyedPictureTest, StandsOnPureWhite) {
    const auto picture = LoadPicture(GetParam().name);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->BottomLeft(), PixelRGB(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Board, KeyedPictureTest, ::testing::ValuesIn(KeyedPictures()),
                         NameOf);

struct FaceFamily {
    const char* prefix;
    std::array<int, 3> ground;      // top-left corner
    std::array<int, 3> sideCorner;  // top-right and bottom-left corners
};

constexpr FaceFamily kFamilies[] = {
    {"Image_ZA", {244, 247, 23}, {250, 251, 140}},
    {"Image_ZB", {247, 167, 23}, {251, 211, 140}},
};

TEST(CellFaces, CornersShowTheirFamilysGround) {
    for (const FaceFamily& family : kFamilies) {
        for (int n = 0; n < 16; ++n) {
            SCOPED_TRACE(FaceName(family.prefix, n));
            const auto face = LoadPicture(FaceName(family.prefix, n));
            ASSERT_TRUE(face);
            EXPECT_TRUE(ColourNear(face->At(0, 0), family.ground, 2));
            EXPECT_TRUE(ColourNear(face->At(99, 0), family.sideCorner, 3));
            EXPECT_TRUE(ColourNear(face->At(0, 99), family.sideCorner, 3));
            EXPECT_TRUE(ColourNear(face->At(99, 99), {255, 255, 255}, 1));
        }
    }
}

// The normal face of cell 00 is shown 97 px wide: what it loses must be ground alone.
TEST(CellFaces, NormalFaceZeroHasOnlyGroundInItsThreeRightmostColumns) {
    const auto face = LoadPicture("Image_ZB00");
    ASSERT_TRUE(face);
    const std::array<int, 3> corner = kFamilies[1].ground;
    for (int x = 97; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            std::array<int, 3> ground;
            for (int c = 0; c < 3; ++c) ground[c] = corner[c] + (255 - corner[c]) * (x + y) / 198;
            EXPECT_TRUE(ColourNear(face->At(x, y), ground, 2)) << "at " << x << "," << y;
        }
    }
}

// Blinking swaps the two faces, so their numerals must cover the same pixels.
TEST(CellFaces, BothFamiliesDrawEachNumeralInTheSamePlace) {
    const auto inked = [](const Bitmap& face, int x, int y) {
        const std::array<int, 3> ground = {PixelR(face.At(0, 0)), PixelG(face.At(0, 0)), PixelB(face.At(0, 0))};
        int difference = 0;
        const Pixel p = face.At(x, y);
        const std::array<int, 3> got = {PixelR(p), PixelG(p), PixelB(p)};
        for (int c = 0; c < 3; ++c) {
            const int expected = ground[c] + (255 - ground[c]) * (x + y) / 198;
            difference += std::abs(got[c] - expected);
        }
        return difference > 150;
    };
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        const auto za = LoadPicture(FaceName("Image_ZA", n));
        const auto zb = LoadPicture(FaceName("Image_ZB", n));
        ASSERT_TRUE(za && zb);
        int either = 0, onlyOne = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool a = inked(*za, x, y), b = inked(*zb, x, y);
                either += a || b;
                onlyOne += a != b;
            }
        }
        EXPECT_GT(either, 300) << "no numeral found";
        EXPECT_LE(onlyOne * 20, either) << onlyOne << " of " << either << " numeral pixels differ";
    }
}

// Closed, an upper curtain's bands run on into the lower curtain; the "Hallo" curtain's
// bottom row, hidden under the lower curtain, is white.
TEST(Curtains, UpperCurtainsRunOnIntoTheLowerOne) {
    const auto lower = LoadPicture("Image_VorNach_unten");
    ASSERT_TRUE(lower);
    for (const char* name : {"Image_Vor_oben", "Image_Nach_Oben"}) {
        SCOPED_TRACE(name);
        const auto upper = LoadPicture(name);
        ASSERT_TRUE(upper);
        long difference = 0;
        for (int x = 0; x < 430; ++x) {
            const Pixel a = upper->At(x, 213), b = lower->At(x, 0);
            difference += std::abs(PixelR(a) - PixelR(b)) + std::abs(PixelG(a) - PixelG(b)) +
                          std::abs(PixelB(a) - PixelB(b));
        }
        EXPECT_LT(difference / (430 * 3), 6) << "mean difference per channel";
    }
    const auto hallo = LoadPicture("Image_Vor_oben");
    ASSERT_TRUE(hallo);
    for (int x = 0; x < 430; x += 43) EXPECT_TRUE(ColourNear(hallo->At(x, 214), {255, 255, 255}, 12)) << x;
}

// One 32 x 32 image of 32 bits per pixel, every pixel fully opaque.
TEST(BoardIcon, IsOneOpaque32BitImageOf32By32) {
    const auto file = FindResource("Kwendo");
    ASSERT_GE(file.size(), 6u + 16u);
    EXPECT_EQ(LoadLe16(&file[4]), 1) << "images in the file";
    EXPECT_EQ(file[6], 32);
    EXPECT_EQ(file[7], 32);
    const std::size_t image = LoadLe32(&file[6 + 12]);
    const std::size_t pixels = image + 40;
    ASSERT_GE(file.size(), pixels + 32 * 32 * 4);
    EXPECT_EQ(LoadLe16(&file[image + 14]), 32) << "bits per pixel";
    int translucent = 0;
    for (std::size_t i = 0; i < 32 * 32; ++i) translucent += file[pixels + 4 * i + 3] != 255;
    EXPECT_EQ(translucent, 0);

    const auto icon = ReadIcon(file);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
}

}  // namespace
}  // namespace kw
