// The recordings built into the game: each one is found by its name, reads as the sound its
// role needs, and keeps the chunk layout it was stored with. Every language speaks the same
// lines in the same formats and layouts as German; the effects are German alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "media/language.h"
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
    bool spoken;  // a line of the voice, in every language; otherwise an effect, in German alone
};

constexpr bool kSpoken = true, kEffect = false;

constexpr Recording kRecordings[] = {
    {"SOUND0", 11025, 8, 1, 22016, kSpoken},   {"SOUND1", 11025, 8, 1, 35776, kSpoken},
    {"SOUND2", 11025, 8, 1, 33024, kSpoken},   {"SOUND3", 11025, 8, 1, 18208, kSpoken},
    {"SOUND4", 11025, 8, 1, 24804, kSpoken},   {"SOUND5", 11025, 8, 1, 26144, kSpoken},
    {"SOUND6", 11025, 8, 1, 12496, kSpoken},   {"SOUND7", 11025, 8, 1, 13944, kSpoken},
    {"SOUND8", 11025, 8, 1, 17646, kSpoken},   {"SOUND9", 11025, 8, 1, 18392, kSpoken},
    {"SOUND10", 11025, 8, 1, 18620, kSpoken},  {"SOUND11", 11025, 8, 1, 14280, kSpoken},
    {"SOUND12", 11025, 8, 1, 23594, kSpoken},  {"SOUND13", 11025, 8, 1, 26724, kSpoken},
    {"SOUND14", 11025, 8, 1, 19482, kSpoken},  {"SOUND15", 11025, 8, 1, 20604, kSpoken},
    {"SOUND16", 11025, 8, 1, 2137, kEffect},   {"SOUND17", 11025, 8, 1, 34560, kSpoken},
    {"SOUND18", 11025, 8, 1, 19456, kSpoken},  {"SOUND19", 11025, 8, 1, 43904, kSpoken},
    {"SOUND20", 11025, 8, 1, 20230, kSpoken},  {"SOUND21", 11025, 8, 1, 1558, kEffect},
    {"SOUND22", 11000, 8, 1, 7636, kSpoken},   {"SOUND23", 8000, 8, 1, 42028, kEffect},
    {"SOUND25", 44100, 16, 1, 159880, kSpoken}, {"SOUND26", 11025, 8, 2, 23464, kEffect},
    {"SOUND27", 22050, 8, 1, 2205, kEffect},
};

// One recording as one language holds it: German holds them all, the others the spoken ones.
struct LanguageRecording {
    Language language;
    Recording recording;
};

void PrintTo(const LanguageRecording& r, std::ostream* os) {
    *os << LanguageCode(r.language) << ' ' << r.recording.name;
}

std::vector<LanguageRecording> EveryLanguagesRecordings() {
    std::vector<LanguageRecording> rows;
    for (Language language : Languages())
        for (const Recording& r : kRecordings)
            if (language == Language::German || r.spoken) rows.push_back({language, r});
    return rows;
}

std::span<const std::uint8_t> Image(Language language, std::string_view name) {
    return FindOwnResource(language, name);
}

std::size_t DataOffset(std::span<const std::uint8_t> image, const WaveSound& sound) {
    return static_cast<std::size_t>(sound.data.data() - image.data());
}

bool HasChunkAt(std::span<const std::uint8_t> image, std::size_t at, const char* tag, std::uint32_t length) {
    if (at + 8 > image.size()) return false;
    const std::uint32_t stored = image[at + 4] | image[at + 5] << 8 | image[at + 6] << 16 | image[at + 7] << 24;
    return std::memcmp(image.data() + at, tag, 4) == 0 && stored == length;
}

bool ZeroFilled(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

class SoundFiles : public ::testing::TestWithParam<LanguageRecording> {};

TEST_P(SoundFiles, ReadAsTheirRoleNeeds) {
    const Recording& r = GetParam().recording;
    const auto sound = ReadWave(Image(GetParam().language, r.name));

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->rate, r.rate);
    EXPECT_EQ(sound->bits, r.bits);
    EXPECT_EQ(sound->channels, r.channels);
    EXPECT_EQ(sound->data.size(), r.dataBytes);
}

TEST_P(SoundFiles, AreNotSilent) {
    const auto sound = ReadWave(Image(GetParam().language, GetParam().recording.name));
    ASSERT_TRUE(sound);
    const std::uint8_t quiet = sound->bits == 8 ? 0x80 : 0x00;
    const auto loud = std::count_if(sound->data.begin(), sound->data.end(), [&](std::uint8_t b) {
        return std::abs(static_cast<int>(b) - quiet) > 16;
    });
    EXPECT_GT(loud, 0);
}

INSTANTIATE_TEST_SUITE_P(Recordings, SoundFiles, ::testing::ValuesIn(EveryLanguagesRecordings()),
                         [](const ::testing::TestParamInfo<LanguageRecording>& row) {
                             return std::string(LanguageCode(row.param.language)) + "_" + row.param.recording.name;
                         });

// The chunk layouts of the spoken lines, the same in every language.
class SpokenLayouts : public ::testing::TestWithParam<Language> {};

TEST_P(SpokenLayouts, PromptsCarryTheEditorsEmptyChunksAfterTheSamples) {
    for (int n = 0; n <= 15; ++n) {
        const std::string name = "SOUND" + std::to_string(n);
        SCOPED_TRACE(name);
        const auto image = Image(GetParam(), name);
        const auto sound = ReadWave(image);
        ASSERT_TRUE(sound);
        const std::size_t alia = DataOffset(image, *sound) + sound->data.size();
        const std::size_t mark = alia + 8 + 34;
        ASSERT_TRUE(HasChunkAt(image, alia, "alia", 34));
        ASSERT_TRUE(HasChunkAt(image, mark, "mark", 66));
        EXPECT_TRUE(ZeroFilled(image.subspan(alia + 8, 34)));
        EXPECT_TRUE(ZeroFilled(image.subspan(mark + 8, 66)));
        EXPECT_EQ(image.size(), mark + 8 + 66);
    }
}

TEST_P(SpokenLayouts, ReproachCarriesAnInfoList) {
    const auto image = Image(GetParam(), "SOUND25");
    const auto sound = ReadWave(image);
    ASSERT_TRUE(sound);
    const std::size_t list = DataOffset(image, *sound) + sound->data.size();
    ASSERT_GE(image.size(), list + 12);
    EXPECT_EQ(std::memcmp(image.data() + list, "LIST", 4), 0);
    EXPECT_EQ(std::memcmp(image.data() + list + 8, "INFO", 4), 0);
}

TEST_P(SpokenLayouts, ShortReproachPlaysNothingAfterItsForm) {
    const auto image = Image(GetParam(), "SOUND22");
    ASSERT_EQ(image.size(), 7724u);
    const std::uint32_t riffLength = image[4] | image[5] << 8 | image[6] << 16 | image[7] << 24;
    EXPECT_EQ(riffLength, 7672u);

    const auto sound = ReadWave(image);

    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->data.size(), 7636u);
    EXPECT_EQ(DataOffset(image, *sound) + sound->data.size(), 8u + riffLength);
    EXPECT_EQ(image.size() - (8 + riffLength), 44u);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenLayouts, ::testing::ValuesIn(Languages().begin(), Languages().end()),
                         [](const ::testing::TestParamInfo<Language>& row) {
                             return std::string(LanguageCode(row.param));
                         });

// The languages beside German: each line in its own words, not a copy of the German one.
class OtherLanguages : public ::testing::TestWithParam<Language> {};

TEST_P(OtherLanguages, SpeakTheirOwnLines) {
    for (const Recording& r : kRecordings) {
        if (!r.spoken) continue;
        const auto own = ReadWave(Image(GetParam(), r.name));
        const auto german = ReadWave(Image(Language::German, r.name));
        ASSERT_TRUE(own && german) << r.name;
        EXPECT_FALSE(std::ranges::equal(own->data, german->data)) << r.name << " is the German line";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OtherLanguages,
                         ::testing::ValuesIn(Languages().begin() + 1, Languages().end()),  // German first
                         [](const ::testing::TestParamInfo<Language>& row) {
                             return std::string(LanguageCode(row.param));
                         });

TEST(SoundFiles, NoSoundUnderTheUnusedName) { EXPECT_TRUE(Image(Language::German, "SOUND24").empty()); }

TEST(SoundFiles, OddSamplesAreFollowedByTheirPadByte) {
    for (const char* name : {"SOUND16", "SOUND27"}) {
        SCOPED_TRACE(name);
        const auto image = Image(Language::German, name);
        const auto sound = ReadWave(image);
        ASSERT_TRUE(sound);
        ASSERT_EQ(sound->data.size() % 2, 1u);
        EXPECT_EQ(image.size(), DataOffset(image, *sound) + sound->data.size() + 1);
        EXPECT_EQ(image.back(), 0);
    }
}

TEST(SoundFiles, DingHasTheLongFormatAndAFactChunkBeforeItsSamples) {
    const auto image = Image(Language::German, "SOUND27");
    ASSERT_TRUE(HasChunkAt(image, 12, "fmt ", 18));
    EXPECT_EQ(image[36] | image[37] << 8, 0);  // cbSize
    ASSERT_TRUE(HasChunkAt(image, 38, "fact", 4));
    EXPECT_TRUE(HasChunkAt(image, 50, "data", 2205));
}

}  // namespace
}  // namespace kw
