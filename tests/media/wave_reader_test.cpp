#include "media/wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>

#include "media/resources.h"
#include "media/wave_builder.h"

namespace kw {
namespace {

using test::FmtFields;
using test::Ramp;
using test::WaveBuilder;
using test::WaveBytes;

// Where the data span starts inside the image, or -1 if it lies outside.
std::ptrdiff_t OffsetIn(const WaveBytes& image, std::span<const std::uint8_t> data) {
    const auto* begin = image.data();
    if (data.data() < begin || data.data() + data.size() > begin + image.size()) return -1;
    return data.data() - begin;
}

TEST(WaveReader, ReadsThePlainLayout) {
    const WaveBytes samples = Ramp(100);
    const WaveBytes image = WaveBuilder().Fmt().Data(samples).Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 11025u);
    EXPECT_EQ(sound->bits, 8);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(OffsetIn(image, sound->data), 44);
    EXPECT_EQ(WaveBytes(sound->data.begin(), sound->data.end()), samples);
}

struct FormatCase {
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint16_t channels;
    std::size_t frameBytes;
};

class WaveReaderFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WaveReaderFormats, AcceptsPcmOfEveryPlayableShape) {
    const FormatCase c = GetParam();
    const WaveBytes image =
        WaveBuilder().Fmt({.rate = c.rate, .bits = c.bits, .channels = c.channels}).Data(Ramp(8 * c.frameBytes)).Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, c.rate);
    EXPECT_EQ(sound->bits, c.bits);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->FrameBytes(), c.frameBytes);
    EXPECT_EQ(sound->Frames(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WaveReaderFormats,
                         ::testing::Values(FormatCase{8000, 8, 1, 1}, FormatCase{11000, 8, 1, 1},
                                           FormatCase{11025, 8, 2, 2}, FormatCase{22050, 8, 1, 1},
                                           FormatCase{44100, 16, 1, 2}, FormatCase{44100, 16, 2, 4},
                                           FormatCase{4000, 8, 1, 1}, FormatCase{192000, 16, 2, 4}));

TEST(WaveReader, AcceptsLongerFormatChunks) {
    for (std::size_t extra : {2u, 3u, 24u}) {  // 18 bytes with cbSize, odd with pad, extensible size
        SCOPED_TRACE(extra);
        const WaveBytes image = WaveBuilder().Fmt({.rate = 22050, .extraBytes = extra}).Data(Ramp(5)).Build();
        const auto sound = ReadWave(image);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->rate, 22050u);
        EXPECT_EQ(WaveBytes(sound->data.begin(), sound->data.end()), Ramp(5));
    }
}

TEST(WaveReader, SkipsChunksBeforeAndAfterTheSamples) {
    const WaveBytes image = WaveBuilder()
                                .Chunk("LIST", WaveBytes(10, 0xAA))
                                .Fmt({.extraBytes = 2})
                                .Chunk("fact", {7, 0, 0, 0})
                                .Data(Ramp(7))
                                .Chunk("alia", WaveBytes(34, 0))
                                .Chunk("mark", WaveBytes(66, 0))
                                .Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(WaveBytes(sound->data.begin(), sound->data.end()), Ramp(7));
}

TEST(WaveReader, StepsOverThePadByteOfOddChunks) {
    // Without the pad byte the walk would land one byte short and find no "data" tag.
    const WaveBytes image =
        WaveBuilder().Chunk("junk", WaveBytes(3, 0xEE)).Fmt().Data(Ramp(5)).Chunk("mark", WaveBytes(4, 0)).Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(WaveBytes(sound->data.begin(), sound->data.end()), Ramp(5));
}

TEST(WaveReader, ToleratesAMissingPadByteAtTheVeryEnd) {
    const WaveBytes image = WaveBuilder().Fmt().Data(Ramp(5), /*pad=*/false).Build();
    ASSERT_EQ(image.size() % 2, 1u);

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->data.size(), 5u);
}

TEST(WaveReader, IgnoresEverythingAfterTheForm) {
    // A second header after the form, as in a sound whose image is longer than its form.
    const WaveBytes form = WaveBuilder().Fmt().Data(Ramp(20)).Build();
    WaveBytes image = form;
    image.insert(image.end(), form.begin(), form.begin() + 44);

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(OffsetIn(image, sound->data), 44);
    EXPECT_EQ(sound->data.size(), 20u);
}

TEST(WaveReader, DoesNotLookForSamplesAfterTheForm) {
    const WaveBytes image = WaveBuilder().Fmt().After({'d', 'a', 't', 'a', 2, 0, 0, 0, 1, 2}).Build();
    EXPECT_FALSE(ReadWave(image));
}

TEST(WaveReader, EndsTheFormAtTheImageWhenTheLengthClaimsMore) {
    const WaveBytes image = WaveBuilder().Fmt().Data(Ramp(6)).RiffLength(0xFFFFFFFF).Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->data.size(), 6u);
}

TEST(WaveReader, CutsAPartialFrameOffTheEnd) {
    const WaveBytes image = WaveBuilder().Fmt({.bits = 16, .channels = 2}).Data(Ramp(4 * 3 + 3)).Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->data.size(), 12u);
    EXPECT_EQ(sound->Frames(), 3u);
}

TEST(WaveReader, TakesTheFirstFormatAndDataChunks) {
    const WaveBytes image = WaveBuilder()
                                .Fmt({.rate = 8000})
                                .Data(Ramp(4))
                                .Fmt({.rate = 44100, .bits = 16})
                                .Data(WaveBytes(8, 0xFF))
                                .Build();

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, 8000u);
    EXPECT_EQ(WaveBytes(sound->data.begin(), sound->data.end()), Ramp(4));
}

struct Malformed {
    std::string what;
    WaveBytes image;
};

void PrintTo(const Malformed& m, std::ostream* os) { *os << m.what; }

std::vector<Malformed> MalformedImages() {
    const WaveBytes good = WaveBuilder().Fmt().Data(Ramp(8)).Build();
    auto cut = [&](std::size_t n) { return WaveBytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
    auto fmt = [](FmtFields f) { return WaveBuilder().Fmt(f).Data(Ramp(8)).Build(); };
    return {
        {"empty", {}},
        {"shorter than the RIFF header", cut(11)},
        {"not RIFF", [&] { auto b = good; b[3] = 'X'; return b; }()},
        {"not a WAVE form", WaveBuilder().FormType("AVI ").Fmt().Data(Ramp(8)).Build()},
        {"RIFF length below the form type", WaveBuilder().Fmt().Data(Ramp(8)).RiffLength(3).Build()},
        {"header only", cut(12)},
        {"no fmt chunk", WaveBuilder().Data(Ramp(8)).Build()},
        {"no data chunk", WaveBuilder().Fmt().Chunk("LIST", WaveBytes(4, 0)).Build()},
        {"fmt shorter than 16 bytes", WaveBuilder().Chunk("fmt ", WaveBytes(14, 1)).Data(Ramp(8)).Build()},
        {"float samples", fmt({.bits = 16, .tag = 3})},
        {"extensible format", fmt({.bits = 16, .tag = 0xFFFE, .extraBytes = 24})},
        {"compressed samples", fmt({.bits = 8, .tag = 2})},
        {"no channels", fmt({.channels = 0, .blockAlign = 1})},
        {"three channels", fmt({.channels = 3})},
        {"no bits", fmt({.bits = 0, .blockAlign = 1})},
        {"12 bits", fmt({.bits = 12, .blockAlign = 2})},
        {"24 bits", fmt({.bits = 24})},
        {"32 bits", fmt({.bits = 32})},
        {"rate zero", fmt({.rate = 0})},
        {"rate too low", fmt({.rate = 3999})},
        {"rate too high", fmt({.rate = 192001})},
        {"rate absurd", fmt({.rate = 0xFFFFFFFF})},
        {"block align too small", fmt({.bits = 16, .channels = 2, .blockAlign = 2})},
        {"block align too large", fmt({.blockAlign = 2})},
        {"block align zero", fmt({.bits = 16, .blockAlign = 0})},
        {"data cut short", cut(good.size() - 3)},
        {"fmt cut short", cut(30)},
        {"half a chunk header", WaveBuilder().Fmt().Data(Ramp(8)).Raw({'j', 'u', 'n'}).Build()},
        {"data length past the image", WaveBuilder().Fmt().Raw({'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}).Build()},
        {"chunk length near the top of the range",
         WaveBuilder().Fmt().Raw({'j', 'u', 'n', 'k', 0xF9, 0xFF, 0xFF, 0xFF}).Data(Ramp(8)).Build()},
        {"data past the end of the form", WaveBuilder().Fmt().Data(Ramp(8)).RiffLength(4 + 24 + 8 + 4).Build()},
    };
}

class WaveReaderRefuses : public ::testing::TestWithParam<Malformed> {};

TEST_P(WaveReaderRefuses, Image) {
    // An exact-size copy, so that a read past the end shows under the address sanitizer.
    const WaveBytes image = GetParam().image;
    EXPECT_FALSE(ReadWave(image)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Malformed, WaveReaderRefuses, ::testing::ValuesIn(MalformedImages()),
                         [](const ::testing::TestParamInfo<Malformed>& row) {
                             std::string name;
                             for (char c : row.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Mangled copies of every recording of the game: whatever the reader makes of them, it reads
// only inside the image (the address sanitizer watches) and hands back whole frames inside it.
TEST(WaveReader, StaysInsideMangledRecordings) {
    std::mt19937 random(20240611);
    const std::uint32_t lengths[] = {0, 1, 3, 4, 15, 16, 17, 18, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF7, 0xFFFFFFFF};
    int recordings = 0;
    int accepted = 0;
    for (int n = 0; n <= 27; ++n) {
        const auto original = FindResource("SOUND" + std::to_string(n));
        if (original.empty()) continue;
        ++recordings;
        for (int round = 0; round < 200; ++round) {
            // Half the copies are cut short; an exact-size copy makes any read past it show.
            const std::size_t size = round % 2 ? original.size()
                                               : std::uniform_int_distribution<std::size_t>(8, original.size())(random);
            WaveBytes image(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(size));
            // Structure lives near both ends: the headers and the chunks around the samples.
            auto somewhere = [&](std::size_t width) {
                const std::size_t near = std::uniform_int_distribution<std::size_t>(0, 191)(random);
                const std::size_t last = image.size() - width;
                return near < 96 ? std::min(near, last) : last - std::min(near - 96, last);
            };
            const int changes = std::uniform_int_distribution<int>(1, 4)(random);
            for (int c = 0; c < changes; ++c) {
                if (random() % 2) {
                    image[somewhere(1)] = static_cast<std::uint8_t>(random());
                } else {
                    const std::size_t at = somewhere(4);
                    const std::uint32_t v = lengths[random() % std::size(lengths)];
                    for (std::size_t k = 0; k < 4; ++k) image[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
                }
            }
            const auto sound = ReadWave(image);
            if (!sound) continue;
            ++accepted;
            ASSERT_GE(OffsetIn(image, sound->data), 12);
            ASSERT_EQ(sound->data.size() % sound->FrameBytes(), 0u);
            ASSERT_TRUE(sound->channels == 1 || sound->channels == 2);
            ASSERT_TRUE(sound->bits == 8 || sound->bits == 16);
        }
    }
    EXPECT_EQ(recordings, 27);
    EXPECT_GT(accepted, 0);  // the walk past the headers was exercised, not only refusals
}

}  // namespace
}  // namespace kw
