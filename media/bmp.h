#pragma once
// Windows bitmap files: 24-bit BGR and 16-bit 5-5-5 (plain or with its three masks).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/bitmap.h"

namespace kw {

// nullopt for anything it does not read: other depths, palettes, compression, masks
// other than 5-5-5, and every header whose sizes or offsets do not fit the data.
std::optional<Bitmap> ReadBmp(std::span<const std::uint8_t> data);

// Little-endian fields of the bitmap family; the caller has checked that the bytes exist.
inline std::uint16_t LoadLe16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t LoadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline std::int32_t LoadLe32Signed(const std::uint8_t* p) {
    return static_cast<std::int32_t>(LoadLe32(p));
}

}  // namespace kw
