#include "media/wave.h"

#include "media/little_endian.h"

#include <algorithm>
#include <string_view>

namespace kw {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint32_t kLowestRate = 4000;
constexpr std::uint32_t kHighestRate = 192000;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;  // "RIFF", length, "WAVE"
constexpr std::size_t kPcmFormatBytes = 16;

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) { return LoadLe16(b.data() + at); }

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) { return LoadLe32(b.data() + at); }

bool IsTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t u) { return static_cast<std::uint8_t>(c) == u; });
}

struct Format {
    std::uint32_t rate;
    std::uint16_t bits;
    std::uint16_t channels;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> body) {
    if (body.size() < kPcmFormatBytes) return std::nullopt;
    const std::uint16_t tag = U16(body, 0);
    const std::uint16_t channels = U16(body, 2);
    const std::uint32_t rate = U32(body, 4);
    const std::uint16_t blockAlign = U16(body, 12);
    const std::uint16_t bits = U16(body, 14);
    if (tag != kFormatPcm) return std::nullopt;
    if (channels < 1 || channels > 2) return std::nullopt;
    if (bits != 8 && bits != 16) return std::nullopt;
    if (rate < kLowestRate || rate > kHighestRate) return std::nullopt;
    if (blockAlign != channels * bits / 8) return std::nullopt;
    return Format{rate, bits, channels};
}

}  // namespace

std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> image) {
    if (image.size() < kRiffHeader || !IsTag(image, 0, "RIFF") || !IsTag(image, 8, "WAVE"))
        return std::nullopt;
    // Whatever follows the form is not part of the sound.
    const std::uint64_t declaredEnd = std::uint64_t{8} + U32(image, 4);
    const std::size_t formEnd = static_cast<std::size_t>(std::min<std::uint64_t>(declaredEnd, image.size()));
    if (formEnd < kRiffHeader) return std::nullopt;

    std::optional<Format> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t at = kRiffHeader;
    while (at < formEnd) {
        if (formEnd - at < kChunkHeader) return std::nullopt;
        const std::size_t length = U32(image, at + 4);
        const std::size_t bodyAt = at + kChunkHeader;
        if (length > formEnd - bodyAt) return std::nullopt;
        const auto body = image.subspan(bodyAt, length);
        if (IsTag(image, at, "fmt ") && !format) {
            format = ReadFormat(body);
            if (!format) return std::nullopt;
        } else if (IsTag(image, at, "data") && !data) {
            data = body;
        }
        // An odd chunk is followed by a pad byte; the last one may lack it.
        at = bodyAt + length + (length & 1);
    }
    if (!format || !data) return std::nullopt;

    WaveSound sound{format->rate, format->bits, format->channels, *data};
    sound.data = data->first(sound.Frames() * sound.FrameBytes());
    return sound;
}

}  // namespace kw
