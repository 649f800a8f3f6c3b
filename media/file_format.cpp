#include "media/file_format.h"

#include <algorithm>
#include <string_view>

namespace kw {

namespace {

// Bytes a file of the format has at `at`.
struct Mark {
    std::size_t at = 0;
    std::string_view bytes;
};

struct Signature {
    FileFormat format;
    Mark first, second;
};

using namespace std::string_view_literals;
constexpr Signature kSignatures[] = {
    {FileFormat::Wave, {0, "RIFF"sv}, {8, "WAVE"sv}},
    {FileFormat::Bitmap, {0, "BM"sv}, {}},
    {FileFormat::Jpeg, {0, "\xFF\xD8\xFF"sv}, {}},
    {FileFormat::Icon, {0, "\0\0\1\0"sv}, {}},
};

bool Has(std::span<const std::uint8_t> file, const Mark& mark) {
    return file.size() >= mark.at + mark.bytes.size() &&
           std::equal(mark.bytes.begin(), mark.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(mark.at),
                      [](char want, std::uint8_t got) { return static_cast<std::uint8_t>(want) == got; });
}

}  // namespace

FileFormat FormatOf(std::span<const std::uint8_t> file) {
    for (const Signature& s : kSignatures)
        if (Has(file, s.first) && Has(file, s.second)) return s.format;
    return FileFormat::None;
}

}  // namespace kw
