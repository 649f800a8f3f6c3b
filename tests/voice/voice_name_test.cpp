// A voice's name: what its folder may be called, and the names offered for new and imported voices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "voice/voice_name.h"

namespace kw {
namespace {

struct RefusedName {
    std::string name;
    NameFault fault;
};

class RefusedNames : public testing::TestWithParam<RefusedName> {};

TEST_P(RefusedNames, AreRefusedForWhatIsWrong) {
    EXPECT_EQ(RefuseVoiceName(GetParam().name), GetParam().fault) << '"' << GetParam().name << '"';
}

INSTANTIATE_TEST_SUITE_P(
    VoiceName, RefusedNames,
    testing::Values(RefusedName{"", NameFault::Empty}, RefusedName{"   ", NameFault::Empty},
                    RefusedName{"..", NameFault::LeadsOut}, RefusedName{"Oma..", NameFault::LeadsOut},
                    RefusedName{"a/b", NameFault::LeadsOut}, RefusedName{"a\\b", NameFault::LeadsOut},
                    RefusedName{"C:", NameFault::LeadsOut}, RefusedName{"/Oma", NameFault::LeadsOut},
                    // Windows' devices: a folder of that name would be the device.
                    RefusedName{"con", NameFault::LeadsOut}, RefusedName{"NUL", NameFault::LeadsOut},
                    RefusedName{"Com3", NameFault::LeadsOut},
                    RefusedName{std::string(41, 'a'), NameFault::TooLong},
                    RefusedName{"Oma\tOpa", NameFault::NotDrawn}, RefusedName{"Oma\n", NameFault::NotDrawn},
                    RefusedName{std::string("Oma\0", 4), NameFault::NotDrawn},
                    RefusedName{"Oma \xF0\x9F\x98\x80", NameFault::NotDrawn},  // an emoji
                    RefusedName{"\xE4\xB8\xAD\xE6\x96\x87", NameFault::NotDrawn},  // Chinese, not in the fonts
                    RefusedName{"Oma.wav", NameFault::NotDrawn}, RefusedName{"Oma!", NameFault::NotDrawn},
                    RefusedName{"Oma \xC3\x97 2", NameFault::NotDrawn},  // ×, drawn but no letter
                    RefusedName{"Oma\xFF", NameFault::NotDrawn},          // no UTF-8
                    RefusedName{"\xEF\xBF\xBD", NameFault::NotDrawn},     // the replacement character itself
                    RefusedName{" Oma", NameFault::NotDrawn}, RefusedName{"Oma ", NameFault::NotDrawn}));

class AcceptedNames : public testing::TestWithParam<std::string> {};

TEST_P(AcceptedNames, AreVoicesNames) { EXPECT_EQ(RefuseVoiceName(GetParam()), std::nullopt) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(VoiceName, AcceptedNames,
                         testing::Values("Oma", "Stimme 2", "Frau M\xC3\xBCller-\xC5\x81ukasz", "oma_opa",
                                         "\xC3\x89l\xC3\xA9onore",                       // Éléonore
                                         "\xD0\x91\xD0\xB0\xD0\xB1\xD1\x83\xD1\x81\xD1\x8F",  // Бабуся
                                         "Nine \xC4\x9F\xC4\xB1\xC5\x9F",                 // ğış
                                         "CONRAD", "Com", std::string(40, 'a'),
                                         // 40 characters of two bytes each
                                         [] {
                                             std::string s;
                                             for (int i = 0; i < 40; ++i) s += "\xC3\xBC";
                                             return s;
                                         }()));

TEST(NewVoiceName, CountsOnInTheWindowsLanguage) {
    const std::vector<std::string> none;
    EXPECT_EQ(NewVoiceName(Language::German, none), "Stimme 1");
    EXPECT_EQ(NewVoiceName(Language::English, none), "Voice 1");
    EXPECT_EQ(NewVoiceName(Language::Italian, none), "Voce 1");
    const std::vector<std::string> taken{"Stimme 1", "Stimme 3", "Voice 2"};
    EXPECT_EQ(NewVoiceName(Language::German, taken), "Stimme 2");
    EXPECT_EQ(NewVoiceName(Language::English, taken), "Voice 1");
}

TEST(FreeVoiceName, KeepsAFreeNameAndNumbersATakenOne) {
    const std::vector<std::string> taken{"Oma", "Oma 2", "Opa"};
    EXPECT_EQ(FreeVoiceName("Tante", taken), "Tante");
    EXPECT_EQ(FreeVoiceName("Oma", taken), "Oma 3");
    EXPECT_EQ(FreeVoiceName("Opa", taken), "Opa 2");
}

TEST(FreeVoiceName, StaysAName) {
    // Numbered, the longest name is cut to make room, a character at a time and never inside one.
    std::string longest;
    for (int i = 0; i < 40; ++i) longest += "\xC3\xBC";
    const std::vector<std::string> taken{longest};
    const std::string free = FreeVoiceName(longest, taken);
    EXPECT_EQ(RefuseVoiceName(free), std::nullopt) << free;
    EXPECT_TRUE(free.ends_with(" 2")) << free;
    // Where the cut leaves a space at the end, it goes too.
    const std::string spaced = std::string(37, 'a') + " bb";
    const std::vector<std::string> spacedTaken{spaced};
    EXPECT_EQ(FreeVoiceName(spaced, spacedTaken), std::string(37, 'a') + " 2");
}

}  // namespace
}  // namespace kw
