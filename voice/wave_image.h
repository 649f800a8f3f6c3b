#pragma once
// The RIFF WAVE image of a recorded line: 16-bit mono PCM, "fmt " and "data" chunks only.
#include <cstdint>
#include <span>
#include <vector>

namespace kw {

std::vector<std::uint8_t> WaveImage(std::span<const std::int16_t> samples, int rate);

}  // namespace kw
