#pragma once
// Windows bitmap files: 24-bit BGR and 16-bit 5-5-5 (plain or with its three masks).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "media/little_endian.h"
#include "toolkit/bitmap.h"

namespace kw {

// nullopt for anything it does not read: other depths, palettes, compression, masks
// other than 5-5-5, and every header whose sizes or offsets do not fit the data.
std::optional<Bitmap> ReadBmp(std::span<const std::uint8_t> data);

}  // namespace kw
