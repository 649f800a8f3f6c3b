// The thirteen hidden pictures as the board reads them: each is stored in its own bitmap
// layout, decodes to its size, stands on a pure white ground that the colour key removes,
// and keeps its figure whole, so that only the ground (and the heron's white) shows
// what lies beneath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "media/bmp.h"
#include "media/pictures.h"
#include "media/resources.h"

namespace kw {
namespace {

struct HiddenPicture {
    std::string name;
    int bits;  // 16: 5-5-5 with masks, 24: blue, green, red
    int width, height;
    bool whiteInsideMeant;  // parts of the figure are pure white on purpose
};

void PrintTo(const HiddenPicture& p, std::ostream* os) { *os << p.name; }

const std::vector<HiddenPicture> kHiddenPictures = {
    {"Image_Apfel", 16, 333, 333, false},    {"Image_Ente", 16, 400, 400, false},
    {"Image_Frosch", 16, 400, 400, false},   {"Image_Haase", 24, 400, 400, false},
    {"Image_Kaktus", 16, 400, 400, false},   {"Image_Lamm", 16, 400, 400, false},
    {"Image_LBallons", 16, 400, 400, false}, {"Image_Pferd", 24, 400, 400, false},
    {"Image_Rind", 24, 400, 400, false},     {"Image_Schwan", 16, 400, 400, true},
    {"Image_Torte", 16, 400, 400, false},    {"Image_Wagen", 16, 400, 400, false},
    {"Image_Scheibe", 24, 443, 430, false},
};

const Pixel kWhite = PixelRGB(255, 255, 255);

// A figure worth finding covers at least this share of its picture.
constexpr double kLeastFigureShare = 0.2;
// Small pockets of ground between strings, strokes or broken tiles are fine; a keyed-out
// white body, fleece or cream would be far larger.
constexpr int kLargestPocket = 400;
// The heron's neck and breast alone are larger than this.
constexpr int kLeastMeantWhite = 2000;

// Sizes of the regions of exact white that do not touch the picture's edge.
std::vector<int> EnclosedWhiteRegions(const Bitmap& b) {
    const int w = b.width, h = b.height;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    auto flood = [&](int x0, int y0) {
        int size = 0;
        std::vector<std::pair<int, int>> todo = {{x0, y0}};
        seen[index(x0, y0)] = 1;
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            ++size;
            const std::pair<int, int> next[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (auto [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[index(nx, ny)] ||
                    b.At(nx, ny) != kWhite)
                    continue;
                seen[index(nx, ny)] = 1;
                todo.push_back({nx, ny});
            }
        }
        return size;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && !seen[index(x, y)] && b.At(x, y) == kWhite)
                flood(x, y);
    std::vector<int> regions;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!seen[index(x, y)] && b.At(x, y) == kWhite) regions.push_back(flood(x, y));
    return regions;
}

class HiddenPictureTest : public ::testing::TestWithParam<HiddenPicture> {};

TEST_P(HiddenPictureTest, IsStoredInItsBitmapLayout) {
    const HiddenPicture& p = GetParam();
    std::span<const std::uint8_t> bytes = FindResource(p.name);
    ASSERT_GE(bytes.size(), 66u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(LoadLe32(&bytes[14]), 40u) << "information header size";
    EXPECT_EQ(LoadLe32Signed(&bytes[18]), p.width);
    EXPECT_EQ(LoadLe32Signed(&bytes[22]), p.height) << "positive: rows stored bottom-up";
    EXPECT_EQ(LoadLe16(&bytes[28]), p.bits);
    if (p.bits == 16) {
        EXPECT_EQ(LoadLe32(&bytes[30]), 3u) << "bit fields";
        EXPECT_EQ(LoadLe32(&bytes[54]), 0x7C00u);
        EXPECT_EQ(LoadLe32(&bytes[58]), 0x03E0u);
        EXPECT_EQ(LoadLe32(&bytes[62]), 0x001Fu);
    } else {
        EXPECT_EQ(LoadLe32(&bytes[30]), 0u) << "uncompressed";
    }
}

TEST_P(HiddenPictureTest, DecodesToItsSize) {
    const HiddenPicture& p = GetParam();
    std::optional<Bitmap> picture = LoadPicture(p.name);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, p.width);
    EXPECT_EQ(picture->height, p.height);
}

TEST_P(HiddenPictureTest, StandsOnPureWhiteAllAround) {
    std::optional<Bitmap> picture = LoadPicture(GetParam().name);
    ASSERT_TRUE(picture.has_value());
    const Bitmap& b = *picture;
    EXPECT_EQ(b.BottomLeft(), kWhite) << "the key colour must be the ground's";
    int offEdge = 0;
    for (int x = 0; x < b.width; ++x) offEdge += (b.At(x, 0) != kWhite) + (b.At(x, b.height - 1) != kWhite);
    for (int y = 0; y < b.height; ++y) offEdge += (b.At(0, y) != kWhite) + (b.At(b.width - 1, y) != kWhite);
    EXPECT_EQ(offEdge, 0) << "pixels of the outermost ring that are not pure white";
}

TEST_P(HiddenPictureTest, FigureIsSolidWhereItIsNotMeantToBeWhite) {
    const HiddenPicture& p = GetParam();
    std::optional<Bitmap> picture = LoadPicture(p.name);
    ASSERT_TRUE(picture.has_value());
    const Bitmap& b = *picture;

    std::size_t figure = 0;
    for (Pixel px : b.pixels) figure += px != kWhite;
    EXPECT_GE(static_cast<double>(figure) / static_cast<double>(b.pixels.size()), kLeastFigureShare);

    int largest = 0, meantWhite = 0;
    for (int size : EnclosedWhiteRegions(b)) {
        largest = std::max(largest, size);
        meantWhite += size;
    }
    if (p.whiteInsideMeant)
        EXPECT_GE(meantWhite, kLeastMeantWhite) << "the white of the figure must be keyed out";
    else
        EXPECT_LE(largest, kLargestPocket) << "a part of the figure would be keyed out";
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, HiddenPictureTest, ::testing::ValuesIn(kHiddenPictures),
                         [](const ::testing::TestParamInfo<HiddenPicture>& test) { return test.param.name; });

// The flood fill itself on a picture small enough to check by eye: a white ring around a
// grey square that holds a white pocket of four pixels.
TEST(EnclosedWhiteRegions, FindsOnlyPocketsCutOffFromTheEdge) {
    const Pixel grey = PixelRGB(200, 200, 200);
    Bitmap b;
    b.width = 6;
    b.height = 6;
    b.pixels.assign(36, kWhite);
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x)
            if (!(x >= 2 && x <= 3 && y >= 2 && y <= 3)) b.pixels[y * 6 + x] = grey;
    EXPECT_EQ(EnclosedWhiteRegions(b), std::vector<int>{4});

    b.pixels[2 * 6 + 1] = kWhite;  // a gap in the wall lets the pocket reach the ground
    EXPECT_TRUE(EnclosedWhiteRegions(b).empty());
}

}  // namespace
}  // namespace kw
