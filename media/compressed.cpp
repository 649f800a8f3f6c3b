#include "media/compressed.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "media/little_endian.h"

namespace kw {

namespace {

constexpr char kMagic[4] = {'K', 'W', 'Z', '1'};
constexpr std::size_t kHeader = 20;
// The largest picture or sound the game has is half a megabyte; a pack that claims more lies.
constexpr std::uint32_t kLargestFile = 16u << 20;
constexpr std::uint8_t kLargestStep = 8;

enum Way : std::uint8_t { kAsItIs, kLeft, kUp, kPaeth };

int Paeth(int left, int up, int upperLeft) {
    const int p = left + up - upperLeft;
    const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpperLeft = std::abs(p - upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft) return left;
    return toUp <= toUpperLeft ? up : upperLeft;
}

// Adds back to each byte after `keep` what it was told less of, in order, so that every guess
// is made from bytes already whole.
void AddGuesses(std::vector<std::uint8_t>& file, std::size_t keep, std::size_t row, std::size_t step, Way way) {
    std::uint8_t* body = file.data() + keep;
    const std::size_t size = file.size() - keep;
    const std::size_t width = row ? row : size;
    for (std::size_t at = 0; at < size; ++at) {
        const bool hasLeft = at % width >= step, hasUp = at >= width;
        const int left = hasLeft ? body[at - step] : 0;
        const int up = hasUp ? body[at - width] : 0;
        int guess = 0;
        if (way == kLeft) guess = left;
        if (way == kUp) guess = up;
        if (way == kPaeth) guess = Paeth(left, up, hasLeft && hasUp ? body[at - width - step] : 0);
        body[at] = static_cast<std::uint8_t>(body[at] + guess);
    }
}

}  // namespace

bool IsCompressed(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes) {
    if (!IsCompressed(bytes) || bytes.size() < kHeader) return std::nullopt;
    const std::uint32_t size = LoadLe32(&bytes[4]), keep = LoadLe32(&bytes[8]), row = LoadLe32(&bytes[12]);
    const std::uint8_t step = bytes[16], way = bytes[17];
    if (size > kLargestFile || keep > size || step == 0 || step > kLargestStep || way > kPaeth ||
        (row != 0 && row < step) || LoadLe16(&bytes[18]) != 0)
        return std::nullopt;
    std::vector<std::uint8_t> file(size);
    std::size_t made = size;
    const auto result = BrotliDecoderDecompress(bytes.size() - kHeader, bytes.data() + kHeader, &made, file.data());
    if (result != BROTLI_DECODER_RESULT_SUCCESS || made != size) return std::nullopt;
    AddGuesses(file, keep, row, step, static_cast<Way>(way));
    return file;
}

}  // namespace kw
