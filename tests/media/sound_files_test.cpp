// The recordings built into the game: each one is found by its name, reads as the sound its
// role needs, and keeps the chunk layout it was stored with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "media/resources.h"
#include "media/wave.h"

namespace kw {
namespace {

struct Recording {
    const char* name;
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint16_t channels;
    std::size_t dataBytes;
};

void PrintTo(const Recording& r, std::ostream* os) { *os << r.name; }

constexpr Recording kRecordings[] = {
    {"SOUND0", 11025, 8, 1, 22016},  {"SOUND1", 11025, 8, 1, 35776},  {"SOUND2", 11025, 8, 1, 33024},
    {"SOUND3", 11025, 8, 1, 18208},  {"SOUND4", 11025, 8, 1, 24804},  {"SOUND5", 11025, 8, 1, 26144},
    {"SOUND6", 11025, 8, 1, 12496},  {"SOUND7", 11025, 8, 1, 13944},  {"SOUND8", 11025, 8, 1, 17646},
    {"SOUND9", 11025, 8, 1, 18392},  {"SOUND10", 11025, 8, 1, 18620}, {"SOUND11", 11025, 8, 1, 14280},
    {"SOUND12", 11025, 8, 1, 23594}, {"SOUND13", 11025, 8, 1, 26724}, {"SOUND14", 11025, 8, 1, 19482},
    {"SOUND15", 11025, 8, 1, 20604}, {"SOUND16", 11025, 8, 1, 2137},  {"SOUND17", 11025, 8, 1, 34560},
    {"SOUND18", 11025, 8, 1, 19456}, {"SOUND19", 11025, 8, 1, 43904}, {"SOUND20", 11025, 8, 1, 20230},
    {"SOUND21", 11025, 8, 1, 1558},  {"SOUND22", 11000, 8, 1, 7636},  {"SOUND23", 8000, 8, 1, 42028},
    {"SOUND25", 44100, 16, 1, 159880}, {"SOUND26", 11025, 8, 2, 23464}, {"SOUND27", 22050, 8, 1, 2205},
};

std::span<const std::uint8_t> Image(std::string_view name) { return FindResource("WAVE", name); }

std::size_t DataOffset(std::string_view name, const WaveSound& sound) {
    return static_cast<std::size_t>(sound.data.data() - Image(name).data());
}

bool HasChunkAt(std::span<const std::uint8_t> image, std::size_t at, const char* tag, std::uint32_t length) {
    if (at + 8 > image.size()) return false;
    const std::uint32_t stored = image[at + 4] | image[at + 5] << 8 | image[at + 6] << 16 | image[at + 7] << 24;
    return std::memcmp(image.data() + at, tag, 4) == 0 && stored == length;
}

bool ZeroFilled(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

class SoundFiles : public ::testing::TestWithParam<Recording> {};

TEST_P(SoundFiles, ReadAsTheirRoleNeeds) {
    const Recording& r = GetParam();
    const auto sound = ReadWave(Image(r.name));

    ASSERT_TRUE(sound) << r.name;
    EXPECT_EQ(sound->rate, r.rate);
    EXPECT_EQ(sound->bits, r.bits);
    EXPECT_EQ(sound->channels, r.channels);
    EXPECT_EQ(sound->data.size(), r.dataBytes);
}

TEST_P(SoundFiles, AreNotSilent) {
    const auto sound = ReadWave(Image(GetParam().name));
    ASSERT_TRUE(sound);
    const std::uint8_t quiet = sound->bits == 8 ? 0x80 : 0x00;
    const auto loud = std::count_if(sound->data.begin(), sound->data.end(), [&](std::uint8_t b) {
        return std::abs(static_cast<int>(b) - quiet) > 16;
    });
    EXPECT_GT(loud, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Recordings, SoundFiles, ::testing::ValuesIn(kRecordings),
                         [](const ::testing::TestParamInfo<Recording>& row) { return std::string(row.param.name); });

TEST(SoundFiles, NoSoundUnderTheUnusedName) { EXPECT_TRUE(Image("SOUND24").empty()); }

TEST(SoundFiles, PromptsCarryTheEditorsEmptyChunksAfterTheSamples) {
    for (int n = 0; n <= 15; ++n) {
        const std::string name = "SOUND" + std::to_string(n);
        SCOPED_TRACE(name);
        const auto image = Image(name);
        const auto sound = ReadWave(image);
        ASSERT_TRUE(sound);
        const std::size_t alia = DataOffset(name, *sound) + sound->data.size();
        const std::size_t mark = alia + 8 + 34;
        ASSERT_TRUE(HasChunkAt(image, alia, "alia", 34));
        ASSERT_TRUE(HasChunkAt(image, mark, "mark", 66));
        EXPECT_TRUE(ZeroFilled(image.subspan(alia + 8, 34)));
        EXPECT_TRUE(ZeroFilled(image.subspan(mark + 8, 66)));
        EXPECT_EQ(image.size(), mark + 8 + 66);
    }
}

TEST(SoundFiles, OddSamplesAreFollowedByTheirPadByte) {
    for (const char* name : {"SOUND16", "SOUND27"}) {
        SCOPED_TRACE(name);
        const auto sound = ReadWave(Image(name));
        ASSERT_TRUE(sound);
        ASSERT_EQ(sound->data.size() % 2, 1u);
        EXPECT_EQ(Image(name).size(), DataOffset(name, *sound) + sound->data.size() + 1);
        EXPECT_EQ(Image(name).back(), 0);
    }
}

TEST(SoundFiles, DingHasTheLongFormatAndAFactChunkBeforeItsSamples) {
    const auto image = Image("SOUND27");
    ASSERT_TRUE(HasChunkAt(image, 12, "fmt ", 18));
    EXPECT_EQ(image[36] | image[37] << 8, 0);  // cbSize
    ASSERT_TRUE(HasChunkAt(image, 38, "fact", 4));
    EXPECT_TRUE(HasChunkAt(image, 50, "data", 2205));
}

TEST(SoundFiles, ReproachCarriesAnInfoList) {
    const auto image = Image("SOUND25");
    const auto sound = ReadWave(image);
    ASSERT_TRUE(sound);
    const std::size_t list = DataOffset("SOUND25", *sound) + sound->data.size();
    ASSERT_GE(image.size(), list + 12);
    EXPECT_EQ(std::memcmp(image.data() + list, "LIST", 4), 0);
    EXPECT_EQ(std::memcmp(image.data() + list + 8, "INFO", 4), 0);
}

TEST(SoundFiles, ShortReproachPlaysNothingAfterItsForm) {
    const auto image = Image("SOUND22");
    ASSERT_EQ(image.size(), 7724u);
    const std::uint32_t riffLength = image[4] | image[5] << 8 | image[6] << 16 | image[7] << 24;
    EXPECT_EQ(riffLength, 7672u);

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->data.size(), 7636u);
    EXPECT_EQ(DataOffset("SOUND22", *sound) + sound->data.size(), 8u + riffLength);
    EXPECT_EQ(image.size() - (8 + riffLength), 44u);
}

}  // namespace
}  // namespace kw
