// A recorded voice's lines, asked before the built-in files by the one lookup every sound goes
// through; what a language itself holds stays the built-in line.
#include <gtest/gtest.h>

#include <vector>

#include "media/language.h"
#include "media/resources.h"
#include "wave_builder.h"

using namespace kw;

namespace {

class RecordedLines : public ::testing::Test {
protected:
    void TearDown() override {
        UseRecordedLines({});
        SetLanguage(Language::German);
    }
    static std::vector<std::uint8_t> Bytes(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

    const test::WaveBytes recorded = test::WaveBuilder().Fmt({.rate = 22050, .bits = 16}).Data(test::Ramp(40)).Build();
};

}  // namespace

TEST_F(RecordedLines, ARecordedLineIsFoundFirstInEveryLanguage) {
    const auto builtIn = Bytes(FindResource("SOUND3"));
    const auto otherBuiltIn = Bytes(FindResource("SOUND4"));
    UseRecordedLines({{"SOUND3", recorded}});

    for (Language language : Languages()) {
        SetLanguage(language);
        EXPECT_EQ(Bytes(FindResource("SOUND3")), recorded) << LanguageCode(language);
        EXPECT_EQ(FindStored("SOUND3").format, FileFormat::Wave);
    }
    // the lines it lacks, and what a language itself holds, are the built-in ones
    SetLanguage(Language::German);
    EXPECT_EQ(Bytes(FindResource("SOUND4")), otherBuiltIn);
    EXPECT_EQ(Bytes(FindOwnResource(Language::German, "SOUND3")), builtIn);
}

TEST_F(RecordedLines, NoneOrAnEmptyOneLeavesTheBuiltInVoice) {
    const auto builtIn = Bytes(FindResource("SOUND3"));
    UseRecordedLines({{"SOUND3", recorded}});
    UseRecordedLines({});
    EXPECT_EQ(Bytes(FindResource("SOUND3")), builtIn);

    UseRecordedLines({{"SOUND3", {}}});
    EXPECT_EQ(Bytes(FindResource("SOUND3")), builtIn);
}
