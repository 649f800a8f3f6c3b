#include <gtest/gtest.h>

#include <random>
#include <string>

#include "media/bmp.h"
#include "media/pictures.h"
#include "media/bmp_builder.h"

namespace kw {
namespace {

using test::BmpOptions;
using test::Bytes;
using test::MakeBmp;
using test::Put16;
using test::Put32;
using test::Word555;

// 3 x 2: rows of 9 bytes padded to 12, so padding and row order both show.
const std::vector<std::uint32_t> kColours = {
    0xFF0000, 0x00FF00, 0x0000FF,  // top row
    0x123456, 0xFFFFFF, 0x000000,  // bottom row
};

std::vector<Pixel> Opaque(const std::vector<std::uint32_t>& rgb) {
    std::vector<Pixel> out;
    for (std::uint32_t c : rgb) out.push_back(0xFF000000u | c);
    return out;
}

TEST(BmpReader, Reads24BitBottomUpRowsAndSkipsPadding) {
    const auto picture = ReadBmp(MakeBmp(3, 2, kColours));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->format, PictureFormat::Bitmap);
    EXPECT_EQ(picture->pixels, Opaque(kColours));
}

struct Variant {
    std::string name;
    BmpOptions options;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class BmpVariants : public testing::TestWithParam<Variant> {};

// Every layout the reader accepts gives the same top-first pixels.
TEST_P(BmpVariants, GiveTheSamePixels) {
    BmpOptions o = GetParam().options;
    std::vector<std::uint32_t> values = kColours;
    std::vector<Pixel> expected = Opaque(kColours);
    if (o.bits == 16) {
        values = {Word555(31, 0, 0), Word555(0, 31, 0), Word555(0, 0, 31),
                  Word555(2, 6, 10), Word555(31, 31, 31), Word555(0, 0, 0)};
        expected = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF103152, 0xFFFFFFFF, 0xFF000000};
    }
    const auto picture = ReadBmp(MakeBmp(3, 2, values, o));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BmpVariants,
    testing::Values(Variant{"TopDown24", {.topDown = true}},
                    Variant{"V4Header24", {.infoSize = 108}},
                    Variant{"V5Header24", {.infoSize = 124}},
                    Variant{"GapBeforePixels24", {.gap = 7}},
                    Variant{"BitFields555", {.bits = 16}},
                    Variant{"Plain16IsAlso555", {.bits = 16, .masks = false}},
                    Variant{"TopDown555", {.bits = 16, .topDown = true}},
                    Variant{"V4Header555", {.bits = 16, .infoSize = 108}},
                    Variant{"V5Header555", {.bits = 16, .infoSize = 124}}),
    [](const auto& p) { return p.param.name; });

TEST(BmpReader, Expands5BitChannelsSoThatWhiteStaysWhite) {
    struct Case { std::uint32_t five; int eight; };
    const Case cases[] = {{0, 0}, {1, 8}, {15, 123}, {16, 132}, {30, 247}, {31, 255}};
    for (const Case& c : cases) {
        // Each channel on its own, so a swapped shift shows.
        const std::vector<std::uint32_t> words = {Word555(c.five, 0, 0), Word555(0, c.five, 0),
                                                  Word555(0, 0, c.five)};
        const auto picture = ReadBmp(MakeBmp(3, 1, words, {.bits = 16}));
        ASSERT_TRUE(picture) << c.five;
        EXPECT_EQ(picture->pixels, (std::vector<Pixel>{PixelRGB(c.eight, 0, 0),
                                                       PixelRGB(0, c.eight, 0),
                                                       PixelRGB(0, 0, c.eight)}))
            << c.five;
    }
}

TEST(BmpReader, IgnoresTheUnusedTopBitOf555) {
    const std::vector<std::uint32_t> words = {0x8000 | Word555(1, 2, 3)};
    const auto picture = ReadBmp(MakeBmp(1, 1, words, {.bits = 16}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels[0], PixelRGB(8, 16, 24));
}

TEST(BmpReader, ReadsOnlyAsFarAsTheFileSizeSays) {
    Bytes file = MakeBmp(3, 2, kColours);
    file.insert(file.end(), 5, 0xAB);  // bytes after the file
    const auto picture = ReadBmp(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixels, Opaque(kColours));
}

TEST(BmpReader, RefusesPicturesBeyondTheSizeBound) {
    struct Case { int width, height; bool read; };
    const Case cases[] = {{8192, 1, true}, {8193, 1, false}, {1, 8193, false}};
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> grey(static_cast<std::size_t>(c.width) * c.height, 0x808080);
        EXPECT_EQ(ReadBmp(MakeBmp(c.width, c.height, grey)).has_value(), c.read)
            << c.width << " x " << c.height;
    }
}

struct Damage {
    std::string name;
    BmpOptions options;
    void (*apply)(Bytes&);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedBmp : public testing::TestWithParam<Damage> {};

TEST_P(DamagedBmp, IsRefused) {
    Bytes file = MakeBmp(3, 2, kColours, GetParam().options);
    GetParam().apply(file);
    EXPECT_FALSE(ReadBmp(file));
}

void CutTo(Bytes& b, std::size_t size) {
    b.resize(size);
    Put32(b, test::kFileSizeAt, static_cast<std::uint32_t>(size));
}

constexpr BmpOptions k24{};
constexpr BmpOptions k555{.bits = 16};

INSTANTIATE_TEST_SUITE_P(
    Malformed, DamagedBmp,
    testing::Values(
        Damage{"Empty", k24, [](Bytes& b) { b.clear(); }},
        Damage{"CutInFileHeader", k24, [](Bytes& b) { b.resize(10); }},
        Damage{"CutInInfoHeader", k24, [](Bytes& b) { CutTo(b, 30); }},
        Damage{"CutBeforePixels", k24, [](Bytes& b) { CutTo(b, 54); }},
        Damage{"CutInLastRow", k24, [](Bytes& b) { CutTo(b, b.size() - 1); }},
        Damage{"FileSizeBeyondData", k24, [](Bytes& b) { b.pop_back(); }},
        Damage{"FileSizeCutsRows", k24,
               [](Bytes& b) { Put32(b, test::kFileSizeAt, static_cast<std::uint32_t>(b.size() - 4)); }},
        Damage{"WrongMagic", k24, [](Bytes& b) { b[1] = 'A'; }},
        Damage{"CoreHeader", k24, [](Bytes& b) { Put32(b, test::kInfoSizeAt, 12); }},
        Damage{"OddHeaderSize", k24, [](Bytes& b) { Put32(b, test::kInfoSizeAt, 64); }},
        Damage{"HeaderSizeBeyondData", k24, [](Bytes& b) { Put32(b, test::kInfoSizeAt, 0xFFFFFFF0); }},
        Damage{"OffsetPastEnd", k24,
               [](Bytes& b) { Put32(b, test::kPixelOffsetAt, static_cast<std::uint32_t>(b.size() + 1)); }},
        Damage{"OffsetAtEnd", k24,
               [](Bytes& b) { Put32(b, test::kPixelOffsetAt, static_cast<std::uint32_t>(b.size())); }},
        Damage{"OffsetNearWrap", k24, [](Bytes& b) { Put32(b, test::kPixelOffsetAt, 0xFFFFFFFF); }},
        Damage{"OffsetInsideHeaders", k24, [](Bytes& b) { Put32(b, test::kPixelOffsetAt, 20); }},
        Damage{"OffsetOverMasks", k555, [](Bytes& b) { Put32(b, test::kPixelOffsetAt, 58); }},
        Damage{"ZeroWidth", k24, [](Bytes& b) { Put32(b, test::kWidthAt, 0); }},
        Damage{"ZeroHeight", k24, [](Bytes& b) { Put32(b, test::kHeightAt, 0); }},
        Damage{"NegativeWidth", k24, [](Bytes& b) { Put32(b, test::kWidthAt, static_cast<std::uint32_t>(-3)); }},
        Damage{"HugeWidth", k24, [](Bytes& b) { Put32(b, test::kWidthAt, 0x7FFFFFFF); }},
        Damage{"HugeHeight", k24, [](Bytes& b) { Put32(b, test::kHeightAt, 100000); }},
        Damage{"MostNegativeHeight", k24, [](Bytes& b) { Put32(b, test::kHeightAt, 0x80000000); }},
        Damage{"TooManyPixels", k24,
               [](Bytes& b) { Put32(b, test::kWidthAt, 8192); Put32(b, test::kHeightAt, 8192); }},
        Damage{"RowsBeyondData", k24, [](Bytes& b) { Put32(b, test::kWidthAt, 5); }},
        Damage{"TallerThanData", k24, [](Bytes& b) { Put32(b, test::kHeightAt, 3); }},
        Damage{"TwoPlanes", k24, [](Bytes& b) { Put16(b, test::kPlanesAt, 2); }},
        Damage{"Palette8", k24, [](Bytes& b) { Put16(b, test::kBitsAt, 8); }},
        Damage{"Depth32", k24, [](Bytes& b) { Put16(b, test::kBitsAt, 32); }},
        Damage{"Depth1", k24, [](Bytes& b) { Put16(b, test::kBitsAt, 1); }},
        Damage{"Rle", k24, [](Bytes& b) { Put32(b, test::kCompressionAt, 1); }},
        Damage{"BitFieldsOn24", k24, [](Bytes& b) { Put32(b, test::kCompressionAt, 3); }},
        Damage{"Rle4On16", k555, [](Bytes& b) { Put32(b, test::kCompressionAt, 2); }},
        Damage{"MasksMissing", k555, [](Bytes& b) { CutTo(b, 58); }},
        Damage{"Masks565", k555,
               [](Bytes& b) {
                   Put32(b, test::kMasksAt, 0xF800);
                   Put32(b, test::kMasksAt + 4, 0x07E0);
               }},
        Damage{"MasksZero", k555, [](Bytes& b) { std::fill(b.begin() + 54, b.begin() + 66, 0); }},
        Damage{"MasksSwapped", k555,
               [](Bytes& b) {
                   Put32(b, test::kMasksAt, 0x001F);
                   Put32(b, test::kMasksAt + 8, 0x7C00);
               }}),
    [](const auto& p) { return p.param.name; });

// Random damage to valid files: each one is refused or read, never read out of bounds.
TEST(BmpReader, SurvivesRandomDamage) {
    std::vector<std::uint32_t> words(5 * 3);
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::uint32_t>(i * 2113);
    const Bytes originals[] = {MakeBmp(3, 2, kColours), MakeBmp(5, 3, words, {.bits = 16}),
                               MakeBmp(3, 2, kColours, {.topDown = true, .infoSize = 124})};
    std::mt19937 random(20240611);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes file = originals[round % 3];
        const int damages = 1 + static_cast<int>(random() % 3);
        for (int d = 0; d < damages; ++d) {
            // Mostly the headers: that is where sizes and offsets live.
            const std::size_t span = random() % 4 ? std::min<std::size_t>(file.size(), 70) : file.size();
            if (span == 0) break;
            const std::size_t at = random() % span;
            if (random() % 10 == 0)
                file.resize(at);
            else
                file[at] = static_cast<std::uint8_t>(random());
        }
        if (const auto picture = ReadBmp(file)) {
            ++read;
            ASSERT_TRUE(PictureSizeAllowed(picture->width, picture->height));
            ASSERT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
        }
    }
    EXPECT_GT(read, 0);  // the damage is not so heavy that nothing is left to read
}

}  // namespace
}  // namespace kw
