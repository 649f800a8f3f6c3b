#include "media/bmp.h"

#include <algorithm>

#include "media/pictures.h"
#include "toolkit/breath.h"

namespace kw {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kMasksSize = 12;  // red, green, blue, right after the 40 bytes
constexpr std::uint32_t kPlainRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kMasks555[] = {0x7C00, 0x03E0, 0x001F};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    std::size_t pixelOffset = 0;
    std::size_t stride = 0;
};

bool KnownInfoHeaderSize(std::uint32_t size) {
    return size == kInfoHeaderSize || size == 108 || size == 124;  // plain, V4, V5
}

bool HasMasks555(const std::uint8_t* masks) {
    for (int i = 0; i < 3; ++i)
        if (LoadLe32(masks + 4 * i) != kMasks555[i]) return false;
    return true;
}

// Every size and offset is checked against the bytes before any pixel is read.
std::optional<Layout> ReadLayout(std::span<const std::uint8_t> data) {
    if (data.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
    const std::uint8_t* file = data.data();
    if (file[0] != 'B' || file[1] != 'M') return std::nullopt;
    const std::uint64_t fileSize = LoadLe32(file + 2);
    if (fileSize > data.size()) return std::nullopt;
    const std::uint64_t pixelOffset = LoadLe32(file + 10);

    const std::uint8_t* info = file + kFileHeaderSize;
    const std::uint32_t infoSize = LoadLe32(info);
    if (!KnownInfoHeaderSize(infoSize)) return std::nullopt;
    const std::int64_t width = LoadLe32Signed(info + 4);
    const std::int64_t signedHeight = LoadLe32Signed(info + 8);
    const std::uint16_t planes = LoadLe16(info + 12);
    const std::uint16_t bits = LoadLe16(info + 14);
    const std::uint32_t compression = LoadLe32(info + 16);

    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (planes != 1 || !PictureSizeAllowed(width, height)) return std::nullopt;

    std::uint64_t headersEnd = kFileHeaderSize + infoSize;
    if (bits == 24) {
        if (compression != kPlainRgb) return std::nullopt;
    } else if (bits == 16) {
        if (compression == kBitFields) {
            // The larger headers hold the masks in the same place, inside themselves.
            const std::uint64_t masksEnd = kFileHeaderSize + kInfoHeaderSize + kMasksSize;
            headersEnd = std::max(headersEnd, masksEnd);
            if (headersEnd > fileSize) return std::nullopt;
            if (!HasMasks555(info + kInfoHeaderSize)) return std::nullopt;
        } else if (compression != kPlainRgb) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }

    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (pixelOffset < headersEnd || pixelOffset > fileSize ||
        stride * static_cast<std::uint64_t>(height) > fileSize - pixelOffset)
        return std::nullopt;

    return Layout{static_cast<int>(width), static_cast<int>(height), signedHeight < 0, bits,
                  static_cast<std::size_t>(pixelOffset), static_cast<std::size_t>(stride)};
}

void DecodeRow24(const std::uint8_t* src, Pixel* dst, int width) {
    for (int x = 0; x < width; ++x, src += 3)
        dst[x] = 0xFF000000u | static_cast<Pixel>(src[2]) << 16 | static_cast<Pixel>(src[1]) << 8 |
                 src[0];
}

// Five bits to eight so that 31 becomes 255: exact white stays exact white.
constexpr Pixel Expand5(unsigned v) { return (v << 3) | (v >> 2); }

void DecodeRow555(const std::uint8_t* src, Pixel* dst, int width) {
    for (int x = 0; x < width; ++x, src += 2) {
        const unsigned v = src[0] | src[1] << 8;
        dst[x] = 0xFF000000u | Expand5(v >> 10 & 31) << 16 | Expand5(v >> 5 & 31) << 8 |
                 Expand5(v & 31);
    }
}

}  // namespace

std::optional<Bitmap> ReadBmp(std::span<const std::uint8_t> data) {
    const std::optional<Layout> layout = ReadLayout(data);
    if (!layout) return std::nullopt;
    const auto decodeRow = layout->bits == 24 ? DecodeRow24 : DecodeRow555;

    Bitmap picture;
    picture.width = layout->width;
    picture.height = layout->height;
    picture.pixels.resize(static_cast<std::size_t>(layout->width) * layout->height);
    const std::uint8_t* rows = data.data() + layout->pixelOffset;
    for (int y = 0; y < layout->height; ++y) {
        Breathe();
        const int stored = layout->topDown ? y : layout->height - 1 - y;
        decodeRow(rows + stored * layout->stride,
                  picture.pixels.data() + static_cast<std::size_t>(y) * layout->width,
                  layout->width);
    }
    return picture;
}

}  // namespace kw
