// The page's compressed files: each made whole is exactly the file it was made from, whichever
// way its pixels or samples were told; one whose header or stream is damaged is refused, and
// told apart from a sound one without being made whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "media/compressed.h"
#include "media/file_format.h"
#include "media/jpeg.h"
#include "media/resource_pack.h"
#include "toolkit/embedded.h"

#include "built_files.h"

namespace kw {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;


// The asset a file of `language`'s pack (empty: the shared pack) was made from: the language's
// own where it has one, else German's.
fs::path Original(const EmbeddedResource& file, const std::string& language) {
    const std::map<std::string, std::pair<const char*, const char*>> kinds = {
        {"WAVE", {"sounds", ".wav"}}, {"BITMAP", {"pictures", ".bmp"}}, {"JPEG", {"pictures", ".jpg"}},
        {"ICON", {"pictures", ".ico"}}};
    const auto& [folder, ending] = kinds.at(file.type);
    const fs::path german = fs::path(KWENDO_ASSETS) / folder / (std::string(file.name) + ending);
    const fs::path own = german.parent_path() / language / german.filename();
    return !language.empty() && fs::exists(own) ? own : german;
}

// Whether a JPEG's frame is sequential (baseline or extended), not progressive: its first frame
// marker, the segments before it walked by their lengths.
bool IsSequentialJpeg(const Bytes& file) {
    for (std::size_t at = 2; at + 4 <= file.size() && file[at] == 0xFF;) {
        const std::uint8_t marker = file[at + 1];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return marker == 0xC0 || marker == 0xC1;
        at += 2 + (file[at + 2] << 8 | file[at + 3]);
    }
    return false;
}

// The shared pack holds every picture and sound without words; each language's its own, and
// German's where it keeps a German one. Each made whole is exactly its asset, smaller in the
// pack; a JPEG one sequential scan that shows exactly the asset's pixels.
TEST(Compressed, EveryPackHoldsItsFilesExactly) {
    std::set<int> waysMet;
    for (const std::string language : {"", "de", "en", "fr", "es", "it"}) {
        const auto pack = ResourcePack::Read(PackFile(language.empty() ? "kwendo.pack" : "kwendo-" + language + ".pack"));
        ASSERT_NE(pack, nullptr) << language;
        if (language.empty()) {
            EXPECT_FALSE(FindEmbedded(pack->Table(), "Image_Zahlenfeld").empty());
            EXPECT_TRUE(FindEmbedded(pack->Table(), "SOUND0").empty()) << "a recording with words";
        }
        for (std::size_t i = 0; i < pack->Table().count; ++i) {
            const EmbeddedResource& file = pack->Table().entries[i];
            const Bytes stored(file.begin, file.end);
            ASSERT_TRUE(IsCompressed(stored)) << language << " " << file.name;
            const auto whole = Decompress(stored);
            ASSERT_TRUE(whole) << language << " " << file.name;
            const Bytes original = ReadWhole(Original(file, language));
            if (std::string_view(file.type) == "JPEG") {
                EXPECT_TRUE(IsSequentialJpeg(*whole)) << language << " " << file.name;
                const auto shown = DecodeJpeg(*whole), meant = DecodeJpeg(original);
                ASSERT_TRUE(shown && meant) << language << " " << file.name;
                EXPECT_EQ(std::tie(shown->width, shown->height), std::tie(meant->width, meant->height)) << file.name;
                EXPECT_TRUE(shown->pixels == meant->pixels) << language << " " << file.name;
            } else {
                EXPECT_TRUE(*whole == original) << language << " " << file.name;
            }
            EXPECT_LT(stored.size(), whole->size()) << language << " " << file.name;
            waysMet.insert(stored[17]);
        }
    }
    // Pictures and sounds, as they are, less the byte a step or a row before, or the Paeth guess.
    EXPECT_EQ(waysMet, (std::set<int>{0, 1, 2, 3}));
}

// What a file is, its first bytes tell without the rest made whole: the stream's first block
// holds them alone.
TEST(Compressed, EveryFileTellsWhatItIsFromItsOpening) {
    const std::map<std::string, FileFormat> formats = {
        {"WAVE", FileFormat::Wave}, {"BITMAP", FileFormat::Bitmap}, {"JPEG", FileFormat::Jpeg}, {"ICON", FileFormat::Icon}};
    for (const std::string language : {"", "de", "en", "fr", "es", "it"}) {
        const auto pack = ResourcePack::Read(PackFile(language.empty() ? "kwendo.pack" : "kwendo-" + language + ".pack"));
        ASSERT_NE(pack, nullptr) << language;
        for (std::size_t i = 0; i < pack->Table().count; ++i) {
            const EmbeddedResource& file = pack->Table().entries[i];
            const Bytes original = ReadWhole(Original(file, language));
            const Bytes opening = Opening({file.begin, file.end}, kFormatBytes);
            EXPECT_EQ(opening, Bytes(original.begin(), original.begin() + kFormatBytes)) << language << " " << file.name;
            EXPECT_EQ(FormatOf(opening), formats.at(file.type)) << language << " " << file.name;
        }
    }
    // Asked for more, it gives the header stored as it is, and no byte told as a difference.
    const auto shared = ResourcePack::Read(PackFile("kwendo.pack"));
    ASSERT_NE(shared, nullptr);
    const auto stored = FindEmbedded(shared->Table(), "SpeedButton_leicht");
    const Bytes whole = Decompress(stored).value();
    const std::size_t keep = stored[8] | stored[9] << 8 | stored[10] << 16 | stored[11] << 24;
    ASSERT_LT(keep, whole.size());
    EXPECT_EQ(Opening(stored, SIZE_MAX), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)));
}

// Telling a picture costs its opening alone, not the whole picture made: beyond the first
// few hundred bytes the stream may as well be noise.
TEST(Compressed, TheOpeningReadsNoFurtherThanItsBlock) {
    const auto shared = ResourcePack::Read(PackFile("kwendo.pack"));
    ASSERT_NE(shared, nullptr);
    const auto stored = FindEmbedded(shared->Table(), "Image_Pferd");
    const Bytes whole = Decompress(stored).value();
    Bytes noisy(stored.begin(), stored.end());
    ASSERT_GT(noisy.size(), 1024u);
    std::fill(noisy.begin() + 256, noisy.end(), std::uint8_t{0xA5});
    EXPECT_EQ(Opening(noisy, kFormatBytes), Bytes(whole.begin(), whole.begin() + kFormatBytes));
}

TEST(Compressed, FilesAsTheyAreAreNotCompressed) {
    const Bytes plain = ReadWhole(fs::path(KWENDO_ASSETS) / "pictures" / "SpeedButton_leicht.bmp");
    EXPECT_FALSE(IsCompressed(plain));
    EXPECT_FALSE(Decompress(plain));
    EXPECT_FALSE(Decompress(Bytes{'K', 'W', 'Z', '1'}));
    EXPECT_TRUE(Opening(plain, kFormatBytes).empty());
}

// A header field overwritten at `at`, or the stream cut or changed.
struct Damage {
    const char* what;
    std::size_t at;
    Bytes bytes;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.what; }

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, Refused) {
    const auto shared = ResourcePack::Read(PackFile("kwendo.pack"));
    ASSERT_NE(shared, nullptr);
    const auto file = FindEmbedded(shared->Table(), "SpeedButton_leicht");
    Bytes stored(file.begin(), file.end());
    ASSERT_TRUE(Decompress(stored));
    const Damage& damage = GetParam();
    if (damage.at >= stored.size())
        stored.resize(stored.size() - 8);
    else
        std::copy(damage.bytes.begin(), damage.bytes.end(), stored.begin() + static_cast<std::ptrdiff_t>(damage.at));
    EXPECT_FALSE(Intact(stored));
    EXPECT_FALSE(Decompress(stored));
}

INSTANTIATE_TEST_SUITE_P(
    Header, DamagedFile,
    testing::Values(Damage{"size_one_more_than_the_stream_gives", 4, {0x8B, 0x47, 0, 0}},
                    Damage{"size_beyond_any_file_of_the_game", 4, {0, 0, 0, 0x40}},
                    Damage{"header_longer_than_the_file", 8, {0xFF, 0xFF, 0, 0}},
                    Damage{"row_shorter_than_a_pixel", 12, {2, 0, 0, 0}},
                    Damage{"no_step", 16, {0}},
                    Damage{"step_wider_than_any_pixel", 16, {9}},
                    Damage{"unknown_way", 17, {4}},
                    Damage{"reserved_bytes_set", 18, {1}},
                    Damage{"another_streams_crc", 20, {0x12, 0x34, 0x56, 0x78}},
                    Damage{"stream_changed", 40, {0xFF, 0x00, 0xFF}},
                    Damage{"stream_cut_short", SIZE_MAX, {}}),
    [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.what); });

}  // namespace
}  // namespace kw
