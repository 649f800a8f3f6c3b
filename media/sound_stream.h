#pragma once
// One sound on its way to the device: its frames, brought to the device's format a piece
// at a time as the device asks for them, so that a sound starts at once however long it is.
// Between rates libsamplerate's band-limited converter keeps the sound within the pitches
// the recording holds: nothing sounds above them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "media/wave.h"

typedef struct SRC_STATE_tag SRC_STATE;

namespace kw {

// Signed 16-bit samples, interleaved by channel.
struct DeviceFormat {
    int rate;
    int channels;  // 1 or 2
};

class SoundStream {
public:
    SoundStream(const WaveSound& sound, DeviceFormat device);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Device frames still to come: the sound's count times the rate ratio, rounded up, so
    // that the last frame is reached as well.
    std::size_t FramesLeft() const { return left_; }
    // Fills the front of `out` (interleaved, whole frames) with the next frames and says how
    // many. Takes whatever pieces the device asks for; neither allocates nor frees.
    std::size_t Next(std::span<std::int16_t> out);

private:
    static constexpr std::size_t kPieceFrames = 256;

    std::size_t Convert(std::size_t frames);

    std::size_t channels_;        // of the frames: the sound's, but one for a mono device
    std::size_t deviceChannels_;
    std::vector<float> frames_;   // the sound, then silence for the converter to run out on
    std::size_t soundFrames_ = 0;
    SRC_STATE* converter_ = nullptr;  // none at the device's own rate
    double ratio_ = 1;
    std::size_t taken_ = 0;       // frames the converter has taken
    std::size_t left_ = 0;
    std::array<float, 2 * kPieceFrames> piece_{};
    std::array<std::int16_t, 2 * kPieceFrames> samples_{};
};

// The whole sound in the device format, as the device hears it: the count follows the rate
// ratio (rounded up) and the sound keeps its place in time.
std::vector<std::int16_t> ConvertForDevice(const WaveSound& sound, DeviceFormat device);

}  // namespace kw
