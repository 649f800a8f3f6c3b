// What a file is, told by its first bytes alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/file_format.h"

namespace kw {
namespace {

struct Opening {
    const char* what;
    std::string bytes;
    FileFormat format;
};

void PrintTo(const Opening& o, std::ostream* out) { *out << o.what; }

class FileFormatTest : public testing::TestWithParam<Opening> {};

TEST_P(FileFormatTest, ToldByTheFirstBytes) {
    const std::string& b = GetParam().bytes;
    EXPECT_EQ(FormatOf(std::vector<std::uint8_t>(b.begin(), b.end())), GetParam().format);
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(
    Files, FileFormatTest,
    testing::Values(Opening{"wave", "RIFF\x24\x10\0\0WAVEfmt "s, FileFormat::Wave},
                    Opening{"riff_of_another_kind", "RIFF\x24\x10\0\0AVI LIST"s, FileFormat::None},
                    Opening{"riff_cut_before_its_kind", "RIFF\x24\x10\0\0WAV"s, FileFormat::None},
                    Opening{"bitmap", "BM\x36\x10\0\0"s, FileFormat::Bitmap},
                    Opening{"jpeg", "\xFF\xD8\xFF\xE0\0\x10JFIF"s, FileFormat::Jpeg},
                    Opening{"jpeg_marker_alone", "\xFF\xD8"s, FileFormat::None},
                    Opening{"icon", "\0\0\1\0\1\0"s, FileFormat::Icon},
                    Opening{"cursor", "\0\0\2\0\1\0"s, FileFormat::None},
                    Opening{"compressed_as_the_page_carries_it", "KWZ1\0\0\1\0"s, FileFormat::None},
                    Opening{"words", "zero"s, FileFormat::None}, Opening{"nothing", ""s, FileFormat::None}),
    [](const testing::TestParamInfo<Opening>& o) { return std::string(o.param.what); });

}  // namespace
}  // namespace kw
