#pragma once
// What a stored picture or sound is, told by its first bytes as its reader would tell it.
#include <cstddef>
#include <cstdint>
#include <span>

namespace kw {

enum class FileFormat { None, Wave, Bitmap, Jpeg, Icon };

// As many first bytes as tell every format apart: a WAVE file's "RIFF", its size, "WAVE".
inline constexpr std::size_t kFormatBytes = 12;

// None when the bytes begin as no file the game reads.
FileFormat FormatOf(std::span<const std::uint8_t> file);

}  // namespace kw
