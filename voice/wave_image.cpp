#include "voice/wave_image.h"

#include <string_view>

namespace kw {

namespace {

void Put(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> WaveImage(std::span<const std::int16_t> samples, int rate) {
    constexpr std::uint32_t kHeader = 44;
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(kHeader + data);
    Put(out, "RIFF");
    PutLe(out, kHeader - 8 + data, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes a second
    PutLe(out, 2, 2);                                     // bytes a frame
    PutLe(out, 16, 2);
    Put(out, "data");
    PutLe(out, data, 4);
    for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace kw
