#pragma once
// Reads a RIFF WAVE image held in memory: PCM with 8 bits (unsigned) or 16 bits
// (signed little-endian), mono or stereo. Every length and offset is checked against the
// image before it is read; whatever the bytes claim, nothing outside the image is touched.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kw {

struct WaveSound {
    std::uint32_t rate;     // frames per second
    std::uint16_t bits;     // 8 or 16
    std::uint16_t channels; // 1 or 2
    std::span<const std::uint8_t> data;  // whole frames only, inside the image

    std::size_t FrameBytes() const { return std::size_t{bits} / 8 * channels; }
    std::size_t Frames() const { return data.size() / FrameBytes(); }
};

// The sound of a WAVE image, or nothing if the image is not one we can play.
// Chunks other than "fmt " and "data" are skipped; bytes after the RIFF form are not part
// of the sound; a "data" chunk that ends in a partial frame is cut to whole frames.
std::optional<WaveSound> ReadWave(std::span<const std::uint8_t> image);

}  // namespace kw
