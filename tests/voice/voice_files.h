#pragma once
// Voices and voice files as the tests make them: takes that tell one line from another, a
// voice of a few lines in a store, and a voice file's headers rewritten as a hostile one would.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/wave_builder.h"
#include "voice/voice_store.h"

namespace kw::test {

// A take as the recorder keeps it, 16-bit mono at 22,050 Hz, `seconds` long, its samples
// starting from `seed` so that each line's is its own.
inline std::vector<std::uint8_t> Take(double seconds, std::uint8_t seed) {
    const auto frames = static_cast<std::size_t>(seconds * 22050);
    WaveBytes samples(frames * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(seed + i * 7);
    return WaveBuilder().Fmt({.rate = 22050, .bits = 16, .channels = 1}).Data(samples).Build();
}

// The lines "Oma" has in the tests: the prompt for 3, goodbye and praise.
inline const std::vector<std::string_view> kOmasLines{"number-03.wav", "goodbye.wav", "praise.wav"};

inline void RecordOma(const VoiceStore& store, const std::string& name = "Oma") {
    std::uint8_t seed = 1;
    for (std::string_view file : kOmasLines) store.Keep(name, *SpokenLineOfFile(file), Take(1.5, seed += 40));
}

inline void Put32(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Every header of the entry called `name` (its local one and the central directory's) gives
// `size` as its unpacked size.
inline void DeclareSize(std::vector<std::uint8_t>& image, std::string_view name, std::uint32_t size) {
    // The signature of each kind of header, where its name begins and where its size lies.
    const auto headerAt = [&](std::string_view signature, std::size_t nameAt, std::size_t sizeAt) {
        for (std::size_t at = 0; at + nameAt + name.size() <= image.size(); ++at) {
            if (std::equal(signature.begin(), signature.end(), image.begin() + at) &&
                std::equal(name.begin(), name.end(), image.begin() + at + nameAt))
                Put32(image, at + sizeAt, size);
        }
    };
    headerAt("PK\x03\x04", 30, 22);
    headerAt("PK\x01\x02", 46, 24);
}

// Every `from` in the archive's headers made `to`, of the same length: names libzip would not
// write, or would not write twice.
inline std::vector<std::uint8_t> Renamed(std::vector<std::uint8_t> image, std::string_view from, std::string_view to) {
    for (auto at = std::search(image.begin(), image.end(), from.begin(), from.end()); at != image.end();
         at = std::search(at, image.end(), from.begin(), from.end()))
        std::copy(to.begin(), to.end(), at);
    return image;
}

}  // namespace kw::test
