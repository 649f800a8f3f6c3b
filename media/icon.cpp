#include "media/icon.h"

#include "media/bmp.h"
#include "media/pictures.h"

namespace kw {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kIconType = 1;
constexpr int kPreferredSide = 32;

struct Entry {
    int width = 0;
    int height = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The directory stores 256 as 0.
int Side(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

std::optional<Entry> ChooseEntry(std::span<const std::uint8_t> data) {
    if (data.size() < kDirectorySize) return std::nullopt;
    if (LoadLe16(data.data()) != 0 || LoadLe16(data.data() + 2) != kIconType) return std::nullopt;
    const std::size_t count = LoadLe16(data.data() + 4);
    if (data.size() < kDirectorySize + count * kEntrySize) return std::nullopt;

    std::optional<Entry> best;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* e = data.data() + kDirectorySize + i * kEntrySize;
        if (LoadLe16(e + 6) != 32) continue;
        const Entry entry{Side(e[0]), Side(e[1]), LoadLe32(e + 12), LoadLe32(e + 8)};
        const bool preferred = entry.width == kPreferredSide && entry.height == kPreferredSide;
        if (preferred) return entry;
        if (!best || entry.width * entry.height > best->width * best->height) best = entry;
    }
    return best;
}

// Lays a pixel that is not fully opaque over white.
constexpr Pixel OverWhite(unsigned channel, unsigned alpha) {
    return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
}

}  // namespace

std::optional<Bitmap> ReadIcon(std::span<const std::uint8_t> data) {
    const std::optional<Entry> entry = ChooseEntry(data);
    if (!entry || entry->offset > data.size() || entry->size > data.size() - entry->offset ||
        entry->size < kInfoHeaderSize)
        return std::nullopt;
    const std::uint8_t* image = data.data() + entry->offset;
    // The bitmap header counts the colour rows and the mask rows after them together.
    const std::int64_t width = LoadLe32Signed(image + 4);
    const std::int64_t doubledHeight = LoadLe32Signed(image + 8);
    if (LoadLe32(image) != kInfoHeaderSize || LoadLe16(image + 12) != 1 ||
        LoadLe16(image + 14) != 32 || LoadLe32(image + 16) != 0 || doubledHeight % 2 != 0 ||
        !PictureSizeAllowed(width, doubledHeight / 2))
        return std::nullopt;
    const std::int64_t height = doubledHeight / 2;
    const std::uint64_t stride = static_cast<std::uint64_t>(width) * 4;
    if (stride * static_cast<std::uint64_t>(height) > entry->size - kInfoHeaderSize)
        return std::nullopt;

    Bitmap picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<std::size_t>(width * height));
    const std::uint8_t* rows = image + kInfoHeaderSize;
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* src = rows + (picture.height - 1 - y) * stride;
        Pixel* dst = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x, src += 4) {
            const unsigned alpha = src[3];
            dst[x] = 0xFF000000u | OverWhite(src[2], alpha) << 16 | OverWhite(src[1], alpha) << 8 |
                     OverWhite(src[0], alpha);
        }
    }
    return picture;
}

}  // namespace kw
