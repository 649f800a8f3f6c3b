// The page's language with the pack it fetched: the chosen one with its own, else German with
// German's, whole; no game at all when not even German's can be had. And the shared pictures
// and sounds from their pack, or none. With the packs the build makes for the page, whole or
// damaged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "media/compressed.h"
#include "media/resource_pack.h"
#include "media/resources.h"
#include "web/chosen_language.h"

#include "built_files.h"

namespace kw {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BuiltPack(const std::string& code) { return PackFile("kwendo-" + code + ".pack"); }

// Cut short in the middle of its files, as a broken download leaves it.
Bytes Damaged(Bytes pack) {
    pack.resize(pack.size() / 2);
    return pack;
}

// Whole in length, with a byte in the middle of its files changed on the way.
Bytes Changed(Bytes pack) {
    pack[pack.size() / 2] ^= 0x55;
    return pack;
}

// The game finds every file of the pack as the pack has it, made whole; and nothing it names
// is missing.
void ExpectFoundAsThePackHasIt(const Bytes& bytes) {
    const auto pack = ResourcePack::Read(bytes);
    ASSERT_NE(pack, nullptr);
    for (std::size_t i = 0; i < pack->Table().count; ++i) {
        const EmbeddedResource& file = pack->Table().entries[i];
        const auto found = FindResource(file.name);
        const auto whole = Decompress({file.begin, file.end});
        ASSERT_TRUE(whole) << file.name;
        EXPECT_TRUE(std::equal(found.begin(), found.end(), whole->begin(), whole->end())) << file.name;
    }
    for (const char* type : {"WAVE", "BITMAP", "JPEG"})
        for (std::string_view name : ResourceNames(type)) EXPECT_FALSE(FindResource(name).empty()) << name;
}

struct Visit {
    const char* what;
    Language chosen;
    Bytes chosenPack, germanPack;
    bool starts;
    Language plays;
    bool turnsGerman;
};

void PrintTo(const Visit& visit, std::ostream* out) { *out << visit.what; }

class ChosenLanguage : public testing::TestWithParam<Visit> {};

TEST_P(ChosenLanguage, PlaysWhollyInOneLanguage) {
    const Visit& visit = GetParam();
    bool turnedGerman = false;
    const PagePacks page{[&] { return turnedGerman ? visit.germanPack : visit.chosenPack; },
                         [&] { turnedGerman = true; }};
    EXPECT_EQ(TakeChosenLanguage(visit.chosen, page), visit.starts);
    EXPECT_EQ(CurrentLanguage(), visit.plays);
    EXPECT_EQ(turnedGerman, visit.turnsGerman);
    if (!visit.starts) return;
    // Every recording and worded picture as the played language's pack has it.
    ExpectFoundAsThePackHasIt(BuiltPack(std::string(LanguageCode(visit.plays))));
}

INSTANTIATE_TEST_SUITE_P(
    Packs, ChosenLanguage,
    testing::Values(
        Visit{"Italian_with_its_pack", Language::Italian, BuiltPack("it"), BuiltPack("de"), true, Language::Italian, false},
        Visit{"Italian_pack_damaged", Language::Italian, Damaged(BuiltPack("it")), BuiltPack("de"), true, Language::German, true},
        Visit{"Italian_pack_changed", Language::Italian, Changed(BuiltPack("it")), BuiltPack("de"), true, Language::German, true},
        Visit{"Italian_pack_missing", Language::Italian, {}, BuiltPack("de"), true, Language::German, true},
        Visit{"German_with_its_pack", Language::German, BuiltPack("de"), {}, true, Language::German, false},
        Visit{"German_pack_damaged", Language::German, Damaged(BuiltPack("de")), {}, false, Language::German, false},
        Visit{"both_damaged", Language::French, Damaged(BuiltPack("fr")), Damaged(BuiltPack("de")), false, Language::German, true}),
    [](const testing::TestParamInfo<Visit>& visit) { return std::string(visit.param.what); });

// The page's program holds no pictures or sounds of its own: a whole shared pack puts them in
// place; one cut short, changed or missing is refused and leaves what there was.
TEST(SharedPack, PutInPlaceOfTheBuiltInFilesOnlyWhole) {
    const Bytes shared = PackFile("kwendo.pack");
    const auto before = FindResource("Image_Zahlenfeld");
    ASSERT_FALSE(before.empty());
    for (const Bytes& spoilt : {Damaged(shared), Changed(shared), Bytes{}}) EXPECT_FALSE(UseSharedResourcePack(spoilt));
    EXPECT_EQ(FindResource("Image_Zahlenfeld").data(), before.data());

    ASSERT_TRUE(UseSharedResourcePack(shared));
    ExpectFoundAsThePackHasIt(shared);
    EXPECT_NE(FindResource("Image_Zahlenfeld").data(), before.data()) << "the pack's, made whole";
}

}  // namespace
}  // namespace kw
