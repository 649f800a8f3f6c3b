// The page's language packs: read with every offset, length and name checked against the pack's
// size, and put in place of a language's built-in recordings and worded pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/resource_pack.h"
#include "media/resources.h"

namespace kw {
namespace {

struct Entry {
    std::string type, name, body;
};

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A pack laid out as web/make_pack.py writes it.
std::vector<std::uint8_t> Pack(const std::vector<Entry>& entries) {
    std::uint32_t offset = 8;
    for (const Entry& e : entries) offset += static_cast<std::uint32_t>(8 + e.type.size() + 1 + e.name.size() + 1);
    std::vector<std::uint8_t> out = {'K', 'W', 'P', 'K'};
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& e : entries) {
        Put32(out, offset);
        Put32(out, static_cast<std::uint32_t>(e.body.size()));
        for (const std::string* text : {&e.type, &e.name}) {
            out.insert(out.end(), text->begin(), text->end());
            out.push_back(0);
        }
        offset += static_cast<std::uint32_t>(e.body.size());
    }
    for (const Entry& e : entries) out.insert(out.end(), e.body.begin(), e.body.end());
    return out;
}

std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

const std::vector<Entry> kItalian = {{"WAVE", "SOUND0", "zero"}, {"BITMAP", "SpeedButton_Start", "via!"},
                                     {"WAVE", "SOUND22", ""}};

TEST(LanguagePack, EveryFileFoundByTypeAndName) {
    const auto pack = ResourcePack::Read(Pack(kItalian));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Text(FindEmbedded(pack->Table(), "SOUND0")), "zero");
    EXPECT_EQ(Text(FindEmbedded(pack->Table(), "SpeedButton_Start")), "via!");
    EXPECT_TRUE(FindEmbedded(pack->Table(), "SOUND1").empty());
    EXPECT_EQ(pack->Table().count, 3u);
    EXPECT_NE(ResourcePack::Read(Pack({})), nullptr) << "a language with nothing of its own";
}

TEST(LanguagePack, EveryCutShortPackRefused) {
    const std::vector<std::uint8_t> whole = Pack(kItalian);
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(ResourcePack::Read({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}), nullptr)
            << "cut at " << size;
}

// The bytes of the first entry's index: offset at 8, length at 12, type from 16.
struct Damage {
    const char* what;
    std::size_t at;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedPack : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPack, Refused) {
    std::vector<std::uint8_t> pack = Pack(kItalian);
    std::copy(GetParam().bytes.begin(), GetParam().bytes.end(), pack.begin() + static_cast<std::ptrdiff_t>(GetParam().at));
    EXPECT_EQ(ResourcePack::Read(pack), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Index, DamagedPack,
    testing::Values(Damage{"another file's magic", 0, {'R', 'I', 'F', 'F'}},
                    Damage{"more entries than the pack could index", 4, {0xFF, 0xFF, 0xFF, 0x0F}},
                    Damage{"an offset past the end", 8, {0x00, 0x00, 0x01, 0x00}},
                    Damage{"a length past the end", 12, {0x00, 0x10, 0x00, 0x00}},
                    Damage{"a length wrapping round past zero", 12, {0xF0, 0xFF, 0xFF, 0xFF}},
                    Damage{"an empty type", 16, {0}}),
    [](const testing::TestParamInfo<Damage>& damage) {
        std::string name;
        for (const char* c = damage.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(LanguagePack, NamesUnendedToTheEndRefused) {
    std::vector<std::uint8_t> pack = {'K', 'W', 'P', 'K', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    EXPECT_EQ(ResourcePack::Read(pack), nullptr);
}

// A pack whose file cannot be made whole is no pack: the page stays German.
TEST(LanguagePack, AFileThatCannotBeMadeWholeRefused) {
    // "KWZ1", 10 bytes, no header kept, one row, one byte a sample, as it is, a CRC-32 the
    // stream does not have; then no brotli.
    const std::string broken("KWZ1\x0A\0\0\0\0\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0not brotli", 34);
    EXPECT_EQ(ResourcePack::Read(Pack({{"WAVE", "SOUND0", "zero"}, {"BITMAP", "SpeedButton_Start", broken}})), nullptr);
}

// The game in Italian finds what the pack holds, and German for what it lacks; a pack that is
// not one changes nothing.
TEST(LanguagePack, PutInPlaceOfTheLanguagesOwn) {
    SetLanguage(Language::Italian);
    const std::string german22 = Text(FindOwnResource(Language::German, "SOUND22"));
    EXPECT_FALSE(UseResourcePack(Language::Italian, {'K', 'W', 'P', 'K'}));
    EXPECT_NE(Text(FindResource("SOUND0")), "zero");
    ASSERT_TRUE(UseResourcePack(Language::Italian, Pack({{"WAVE", "SOUND0", "zero"}})));
    EXPECT_EQ(Text(FindResource("SOUND0")), "zero");
    EXPECT_EQ(Text(FindResource("SOUND22")), german22);
    SetLanguage(Language::German);
    EXPECT_NE(Text(FindResource("SOUND0")), "zero");
}

}  // namespace
}  // namespace kw
