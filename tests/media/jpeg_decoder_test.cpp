#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "media/jpeg.h"
#include "media/jpeg_encoder.h"
#include "media/pictures.h"

namespace kw {
namespace {

using test::EncodeJpeg;
using test::JpegOptions;
using Bytes = std::vector<std::uint8_t>;

// 16 x 16 in four flat 8 x 8 blocks, one colour each, so the decoded colours are close
// to exact and a flipped or mirrored picture shows.
constexpr std::uint32_t kQuarters[] = {0xE01010, 0x10C020, 0x2030D0, 0xFFFFFF};

std::vector<std::uint32_t> Quarters() {
    std::vector<std::uint32_t> values(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) values[y * 16 + x] = kQuarters[(y / 8) * 2 + x / 8];
    return values;
}

// A busy picture whose scans carry a good many bytes, for cutting and damaging.
std::vector<std::uint32_t> Busy(int width, int height) {
    std::vector<std::uint32_t> values(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
    return values;
}

// Each decoded pixel opaque and within a small distance of its source.
void ExpectClose(const Bitmap& picture, std::span<const std::uint32_t> source, int tolerance) {
    ASSERT_EQ(picture.pixels.size(), source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Pixel p = picture.pixels[i];
        const std::uint32_t s = source[i];
        ASSERT_EQ(p >> 24, 0xFFu) << "pixel " << i;
        ASSERT_NEAR(PixelR(p), static_cast<int>(s >> 16 & 0xFF), tolerance) << "pixel " << i;
        ASSERT_NEAR(PixelG(p), static_cast<int>(s >> 8 & 0xFF), tolerance) << "pixel " << i;
        ASSERT_NEAR(PixelB(p), static_cast<int>(s & 0xFF), tolerance) << "pixel " << i;
    }
}

// Position of the first marker of that kind (0xFF, code), or npos.
std::size_t FindMarker(const Bytes& file, std::uint8_t code, std::size_t from = 0) {
    for (std::size_t i = from; i + 1 < file.size(); ++i)
        if (file[i] == 0xFF && file[i + 1] == code) return i;
    return std::string::npos;
}

// Rewrites the picture size in the frame header (big-endian height, then width).
void PatchSize(Bytes& file, unsigned width, unsigned height) {
    std::size_t sof = FindMarker(file, 0xC2);
    if (sof == std::string::npos) sof = FindMarker(file, 0xC0);
    ASSERT_NE(sof, std::string::npos);
    file[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    file[sof + 6] = static_cast<std::uint8_t>(height);
    file[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    file[sof + 8] = static_cast<std::uint8_t>(width);
}

TEST(JpegDecoder, DecodesProgressiveAndBaselineColourPictures) {
    const auto source = Quarters();
    for (const bool progressive : {true, false}) {
        const auto picture = DecodeJpeg(EncodeJpeg(16, 16, source, {.progressive = progressive}));
        ASSERT_TRUE(picture) << progressive;
        EXPECT_EQ(picture->width, 16);
        EXPECT_EQ(picture->height, 16);
        EXPECT_EQ(picture->format, PictureFormat::Jpeg);
        ExpectClose(*picture, source, 3);
    }
}

TEST(JpegDecoder, DecodesSizesThatAreNoMultipleOfTheBlock) {
    const std::vector<std::uint32_t> source(13 * 7, 0x3080C0);
    const auto picture = DecodeJpeg(EncodeJpeg(13, 7, source));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 13);
    EXPECT_EQ(picture->height, 7);
    ExpectClose(*picture, source, 3);
}

TEST(JpegDecoder, GivesGreyPicturesAsEqualRedGreenBlue) {
    std::vector<std::uint32_t> levels(16 * 8);
    for (int i = 0; i < 16 * 8; ++i) levels[i] = i % 16 < 8 ? 40 : 200;
    const auto picture = DecodeJpeg(EncodeJpeg(16, 8, levels, {.grey = true}));
    ASSERT_TRUE(picture);
    std::vector<std::uint32_t> asColour;
    for (std::uint32_t g : levels) asColour.push_back(g << 16 | g << 8 | g);
    ExpectClose(*picture, asColour, 1);
}

TEST(JpegDecoder, IgnoresMetadataBlocks) {
    const auto source = Quarters();
    const std::string exif = std::string("Exif\0\0", 6) + std::string(40, '\x5A');
    const std::string profile = std::string("ICC_PROFILE\0", 12) + std::string(60, '\x01');
    const auto plain = DecodeJpeg(EncodeJpeg(16, 16, source));
    const auto tagged =
        DecodeJpeg(EncodeJpeg(16, 16, source, {.markers = {{1, exif}, {2, profile}, {13, "x"}}}));
    ASSERT_TRUE(plain);
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->pixels, plain->pixels);
}

TEST(JpegDecoder, RefusesPicturesBeyondTheSizeBound) {
    struct Case { int width, height; bool decoded; };
    const Case cases[] = {{8192, 1, true}, {8193, 1, false}, {1, 8193, false}};
    for (const Case& c : cases) {
        const std::vector<std::uint32_t> flat(static_cast<std::size_t>(c.width) * c.height, 0x808080);
        EXPECT_EQ(DecodeJpeg(EncodeJpeg(c.width, c.height, flat)).has_value(), c.decoded)
            << c.width << " x " << c.height;
    }
}

TEST(JpegDecoder, RefusesFourComponentPictures) {
    EXPECT_FALSE(DecodeJpeg(EncodeJpeg(16, 16, Quarters(), {.cmyk = true})));
}

struct Damage {
    std::string name;
    void (*apply)(Bytes&);
    JpegOptions options;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedJpeg : public testing::TestWithParam<Damage> {};

TEST_P(DamagedJpeg, IsRefused) {
    Bytes file = EncodeJpeg(32, 32, Busy(32, 32), GetParam().options);
    ASSERT_TRUE(DecodeJpeg(file));  // the file is sound before the damage
    GetParam().apply(file);
    EXPECT_FALSE(DecodeJpeg(file));
}

// Cuts the file a few bytes into the scan that starts at the nth start-of-scan marker
// (counted from the end when n is negative).
void CutInScan(Bytes& file, int n) {
    std::vector<std::size_t> scans;
    for (std::size_t at = FindMarker(file, 0xDA); at != std::string::npos;
         at = FindMarker(file, 0xDA, at + 2))
        scans.push_back(at);
    ASSERT_GE(scans.size(), 2u);
    const std::size_t scan = n >= 0 ? scans[n] : scans[scans.size() + n];
    const std::size_t headerLength = file[scan + 2] << 8 | file[scan + 3];
    file.resize(scan + 2 + headerLength + 6);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, DamagedJpeg,
    testing::Values(
        Damage{"Empty", [](Bytes& b) { b.clear(); }},
        Damage{"Garbage",
               [](Bytes& b) {
                   for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
               }},
        Damage{"OnlyTheStartMarker", [](Bytes& b) { b.resize(2); }},
        Damage{"WrongStartMarker", [](Bytes& b) { b[1] = 0xD9; }},
        Damage{"CutInHeaders", [](Bytes& b) { b.resize(30); }},
        Damage{"CutInFirstScan", [](Bytes& b) { CutInScan(b, 0); }},
        Damage{"CutInLastScan", [](Bytes& b) { CutInScan(b, -1); }},
        Damage{"EndMarkerMissing", [](Bytes& b) { b.resize(b.size() - 2); }},
        Damage{"ZeroWidth", [](Bytes& b) { PatchSize(b, 0, 32); }},
        Damage{"TooManyPixels", [](Bytes& b) { PatchSize(b, 8192, 4096); }},
        Damage{"LargerThanItsScans", [](Bytes& b) { PatchSize(b, 320, 320); }},
        Damage{"BaselineEndMarkerMissing", [](Bytes& b) { b.resize(b.size() - 2); }, {.progressive = false}},
        Damage{"BaselineCutAfterScan",
               [](Bytes& b) {
                   b.resize(b.size() - 2);  // the end marker becomes a comment cut short
                   b.insert(b.end(), {0xFF, 0xFE, 0x00, 0x40, 'a'});
               },
               {.progressive = false}},
        Damage{"BaselineCutInScan", [](Bytes& b) { b.resize(b.size() - 100); }, {.progressive = false}}),
    [](const auto& p) { return p.param.name; });

// Random damage to a valid file: each one is refused or decoded, never read out of bounds.
TEST(JpegDecoder, SurvivesRandomDamage) {
    const Bytes original = EncodeJpeg(24, 16, Busy(24, 16), {.quality = 80});
    std::mt19937 random(77031);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes file = original;
        const int damages = 1 + static_cast<int>(random() % 3);
        for (int d = 0; d < damages && !file.empty(); ++d) {
            const std::size_t at = random() % file.size();
            if (random() % 10 == 0)
                file.resize(at);
            else
                file[at] = static_cast<std::uint8_t>(random());
        }
        if (const auto picture = DecodeJpeg(file)) {
            ++decoded;
            ASSERT_TRUE(PictureSizeAllowed(picture->width, picture->height));
            ASSERT_EQ(picture->pixels.size(),
                      static_cast<std::size_t>(picture->width) * picture->height);
            ASSERT_TRUE(std::all_of(picture->pixels.begin(), picture->pixels.end(),
                                    [](Pixel p) { return p >> 24 == 0xFF; }));
        }
    }
    EXPECT_GT(decoded, 0);  // some damage goes unnoticed, and such files still decode
}

}  // namespace
}  // namespace kw
