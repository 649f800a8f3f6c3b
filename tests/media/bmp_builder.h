#pragma once
// Builds small bitmap files in memory with chosen pixels, and patches their fields.
#include <cstdint>
#include <span>
#include <vector>

namespace kw::test {

using Bytes = std::vector<std::uint8_t>;

// Offsets of the fields that the tests break.
inline constexpr std::size_t kFileSizeAt = 2;
inline constexpr std::size_t kPixelOffsetAt = 10;
inline constexpr std::size_t kInfoSizeAt = 14;
inline constexpr std::size_t kWidthAt = 18;
inline constexpr std::size_t kHeightAt = 22;
inline constexpr std::size_t kPlanesAt = 26;
inline constexpr std::size_t kBitsAt = 28;
inline constexpr std::size_t kCompressionAt = 30;
inline constexpr std::size_t kMasksAt = 54;

// Padding bytes are never zero, so reading them as pixels shows.
inline constexpr std::uint8_t kPadding = 0xEE;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v);
    Put16(b, at + 2, v >> 16);
}

struct BmpOptions {
    int bits = 24;               // 24 or 16
    bool masks = true;           // 16 bits: bit fields 5-5-5, else plain
    bool topDown = false;        // negative height, first stored row is the top
    std::uint32_t infoSize = 40; // 40, 108 or 124
    std::uint32_t gap = 0;       // unused bytes between headers and pixels
};

// values: top row first; 0xRRGGBB for 24 bits, the raw 16-bit word for 16 bits.
inline Bytes MakeBmp(int width, int height, std::span<const std::uint32_t> values,
                     BmpOptions o = {}) {
    const bool bitFields = o.bits == 16 && o.masks;
    const std::uint32_t masksAfter = bitFields && o.infoSize == 40 ? 12 : 0;
    const std::uint32_t offset = 14 + o.infoSize + masksAfter + o.gap;
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * (o.bits / 8) + 3) & ~3u;
    const std::uint32_t size = offset + stride * static_cast<std::uint32_t>(height);

    Bytes b(size, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, kFileSizeAt, size);
    Put32(b, kPixelOffsetAt, offset);
    Put32(b, kInfoSizeAt, o.infoSize);
    Put32(b, kWidthAt, static_cast<std::uint32_t>(width));
    Put32(b, kHeightAt, static_cast<std::uint32_t>(o.topDown ? -height : height));
    Put16(b, kPlanesAt, 1);
    Put16(b, kBitsAt, static_cast<std::uint32_t>(o.bits));
    Put32(b, kCompressionAt, bitFields ? 3 : 0);
    if (bitFields) {
        Put32(b, kMasksAt, 0x7C00);
        Put32(b, kMasksAt + 4, 0x03E0);
        Put32(b, kMasksAt + 8, 0x001F);
    }
    for (int row = 0; row < height; ++row) {
        const int y = o.topDown ? row : height - 1 - row;
        std::size_t at = offset + static_cast<std::size_t>(row) * stride;
        const std::size_t end = at + stride;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y) * width + x];
            if (o.bits == 24) {
                b[at++] = static_cast<std::uint8_t>(v);
                b[at++] = static_cast<std::uint8_t>(v >> 8);
                b[at++] = static_cast<std::uint8_t>(v >> 16);
            } else {
                Put16(b, at, v);
                at += 2;
            }
        }
        while (at < end) b[at++] = kPadding;
    }
    return b;
}

// A 5-5-5 word from its three five-bit channels.
constexpr std::uint32_t Word555(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r << 10 | g << 5 | b;
}

}  // namespace kw::test
