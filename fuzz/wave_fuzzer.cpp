// The WAVE reader, and the sound it finds brought to a device's format as the player does.
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "media/sound_stream.h"
#include "media/wave.h"

namespace {

// Longer sounds take the converter long without reaching anything new.
constexpr std::size_t kConvertedFrames = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    const auto sound = kw::ReadWave(image);
    if (!sound) return 0;
    CheckSound(*sound, data, size);
    if (sound->Frames() > kConvertedFrames) return 0;
    for (kw::DeviceFormat device : {kw::DeviceFormat{48000, 2}, kw::DeviceFormat{22050, 1}}) {
        const auto samples = kw::ConvertForDevice(*sound, device);
        Promise(samples.size() % static_cast<std::size_t>(device.channels) == 0);
    }
    return 0;
}
