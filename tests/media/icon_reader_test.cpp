#include <gtest/gtest.h>

#include <random>
#include <string>

#include "media/bmp_builder.h"
#include "media/icon.h"
#include "media/pictures.h"

namespace kw {
namespace {

using test::Bytes;
using test::Put16;
using test::Put32;

struct IconImage {
    int width = 0;
    int height = 0;
    int bits = 32;
    std::vector<std::uint32_t> argb;  // top row first, 0xAARRGGBB
};

IconImage Filled(int side, std::uint32_t argb, int bits = 32) {
    return {side, side, bits, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side, argb)};
}

// Offsets inside a one-image icon, for the damage table.
constexpr std::size_t kCountAt = 4;
constexpr std::size_t kEntryBitsAt = 6 + 6;
constexpr std::size_t kEntrySizeAt = 6 + 8;
constexpr std::size_t kEntryOffsetAt = 6 + 12;
constexpr std::size_t kImageAt = 6 + 16;

// Each image: a 40-byte header with doubled height, BGRA rows bottom-up, then the mask.
Bytes MakeIcon(const std::vector<IconImage>& images) {
    Bytes file(6 + 16 * images.size(), 0);
    Put16(file, 2, 1);
    Put16(file, kCountAt, static_cast<std::uint32_t>(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& im = images[i];
        Bytes image(40, 0);
        Put32(image, 0, 40);
        Put32(image, 4, static_cast<std::uint32_t>(im.width));
        Put32(image, 8, static_cast<std::uint32_t>(2 * im.height));
        Put16(image, 12, 1);
        Put16(image, 14, static_cast<std::uint32_t>(im.bits));
        for (int y = im.height - 1; y >= 0; --y)
            for (int x = 0; x < im.width; ++x) {
                const std::uint32_t v = im.argb[static_cast<std::size_t>(y) * im.width + x];
                for (int k = 0; k < 4; ++k) image.push_back(static_cast<std::uint8_t>(v >> 8 * k));
            }
        image.resize(image.size() + static_cast<std::size_t>((im.width + 31) / 32 * 4) * im.height, 0);

        const std::size_t entry = 6 + 16 * i;
        file[entry] = static_cast<std::uint8_t>(im.width);  // 256 wraps to 0, as stored
        file[entry + 1] = static_cast<std::uint8_t>(im.height);
        Put16(file, entry + 4, 1);
        Put16(file, entry + 6, static_cast<std::uint32_t>(im.bits));
        Put32(file, entry + 8, static_cast<std::uint32_t>(image.size()));
        Put32(file, entry + 12, static_cast<std::uint32_t>(file.size()));
        file.insert(file.end(), image.begin(), image.end());
    }
    return file;
}

TEST(IconReader, ReadsBgraRowsBottomUpAndLaysTranslucentPixelsOverWhite) {
    const IconImage image{2, 2, 32,
                          {0xFFFF0000, 0xFF00FF00,    // opaque red, opaque green
                           0x80000000, 0x000000FF}};  // half black, invisible blue
    const auto picture = ReadIcon(MakeIcon({image}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->pixels, (std::vector<Pixel>{PixelRGB(255, 0, 0), PixelRGB(0, 255, 0),
                                                   PixelRGB(127, 127, 127), PixelRGB(255, 255, 255)}));
}

TEST(IconReader, ChoosesThe32By32ImageOf32BitsElseTheLargest) {
    struct Case {
        std::string name;
        std::vector<IconImage> images;
        int side;
        Pixel colour;
    };
    const Case cases[] = {
        {"32 among others",
         {Filled(16, 0xFF000001), Filled(48, 0xFF000002), Filled(32, 0xFF000003, 8),
          Filled(32, 0xFF000004)},
         32, 0xFF000004},
        {"largest without a 32",
         {Filled(16, 0xFF000001), Filled(48, 0xFF000002), Filled(24, 0xFF000003)}, 48, 0xFF000002},
        {"256 stored as 0", {Filled(16, 0xFF000001), Filled(256, 0xFF000005)}, 256, 0xFF000005},
    };
    for (const Case& c : cases) {
        const auto picture = ReadIcon(MakeIcon(c.images));
        ASSERT_TRUE(picture) << c.name;
        EXPECT_EQ(picture->width, c.side) << c.name;
        EXPECT_EQ(picture->height, c.side) << c.name;
        EXPECT_EQ(picture->pixels.front(), c.colour) << c.name;
        EXPECT_EQ(picture->pixels.back(), c.colour) << c.name;
    }
}

struct Damage {
    std::string name;
    void (*apply)(Bytes&);
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedIcon : public testing::TestWithParam<Damage> {};

TEST_P(DamagedIcon, IsRefused) {
    Bytes file = MakeIcon({Filled(32, 0xFF204060)});
    ASSERT_TRUE(ReadIcon(file));
    GetParam().apply(file);
    EXPECT_FALSE(ReadIcon(file));
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, DamagedIcon,
    testing::Values(
        Damage{"Empty", [](Bytes& b) { b.clear(); }},
        Damage{"CutInDirectory", [](Bytes& b) { b.resize(4); }},
        Damage{"CutInEntry", [](Bytes& b) { b.resize(12); }},
        Damage{"CutInImageHeader", [](Bytes& b) { b.resize(kImageAt + 20); }},
        Damage{"CutInPixels", [](Bytes& b) { b.resize(kImageAt + 40 + 100); }},
        Damage{"ReservedNotZero", [](Bytes& b) { b[0] = 1; }},
        Damage{"Cursor", [](Bytes& b) { Put16(b, 2, 2); }},
        Damage{"NoEntries", [](Bytes& b) { Put16(b, kCountAt, 0); }},
        Damage{"EntriesBeyondData", [](Bytes& b) { Put16(b, kCountAt, 0xFFFF); }},
        Damage{"No32BitEntry", [](Bytes& b) { Put16(b, kEntryBitsAt, 24); }},
        Damage{"OffsetPastEnd", [](Bytes& b) { Put32(b, kEntryOffsetAt, static_cast<std::uint32_t>(b.size() + 1)); }},
        Damage{"OffsetNearWrap", [](Bytes& b) { Put32(b, kEntryOffsetAt, 0xFFFFFFF0); }},
        Damage{"SizeBeyondData", [](Bytes& b) { Put32(b, kEntrySizeAt, static_cast<std::uint32_t>(b.size())); }},
        Damage{"SizeTooSmallForHeader", [](Bytes& b) { Put32(b, kEntrySizeAt, 39); }},
        Damage{"SizeTooSmallForPixels", [](Bytes& b) { Put32(b, kEntrySizeAt, 40 + 32 * 32 * 4 - 1); }},
        Damage{"CompressedImage", [](Bytes& b) { b[kImageAt] = 0x89; }},
        Damage{"HeightNotDoubled", [](Bytes& b) { Put32(b, kImageAt + 8, 33); }},
        Damage{"ZeroWidth", [](Bytes& b) { Put32(b, kImageAt + 4, 0); }},
        Damage{"NegativeHeight", [](Bytes& b) { Put32(b, kImageAt + 8, static_cast<std::uint32_t>(-64)); }},
        Damage{"HugeWidth", [](Bytes& b) { Put32(b, kImageAt + 4, 0x40000000); }},
        Damage{"TallerThanItsBytes", [](Bytes& b) { Put32(b, kImageAt + 8, 2 * 40); }},
        Damage{"TwoPlanes", [](Bytes& b) { Put16(b, kImageAt + 12, 2); }},
        Damage{"ImageOf24Bits", [](Bytes& b) { Put16(b, kImageAt + 14, 24); }},
        Damage{"BitFields", [](Bytes& b) { Put32(b, kImageAt + 16, 3); }}),
    [](const auto& p) { return p.param.name; });

// Random damage to a valid icon: each one is refused or read, never read out of bounds.
TEST(IconReader, SurvivesRandomDamage) {
    IconImage small{3, 3, 32, {}};
    for (std::uint32_t i = 0; i < 9; ++i) small.argb.push_back(i * 0x1F2F3F4Fu);
    const Bytes original = MakeIcon({Filled(2, 0xFF102030), small});
    std::mt19937 random(4242);
    int read = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes file = original;
        const int damages = 1 + static_cast<int>(random() % 3);
        for (int d = 0; d < damages && !file.empty(); ++d) {
            // Mostly the directory and the headers: that is where sizes and offsets live.
            const std::size_t span = random() % 4 ? std::min<std::size_t>(file.size(), 120) : file.size();
            const std::size_t at = random() % span;
            if (random() % 10 == 0)
                file.resize(at);
            else
                file[at] = static_cast<std::uint8_t>(random());
        }
        if (const auto picture = ReadIcon(file)) {
            ++read;
            ASSERT_TRUE(PictureSizeAllowed(picture->width, picture->height));
            ASSERT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
        }
    }
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace kw
