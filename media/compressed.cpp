#include "media/compressed.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "media/little_endian.h"
#include "toolkit/breath.h"

namespace kw {

namespace {

constexpr char kMagic[4] = {'K', 'W', 'Z', '1'};
constexpr std::size_t kHeader = 24;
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

// The bytes made between two pauses of long work, and the most of a compressed stream read
// between them.
constexpr std::size_t kSlice = 32 << 10;
constexpr std::size_t kStreamSlice = 8 << 10;
// The opening's block and the start of the next: what the stream is read by to tell a file.
constexpr std::size_t kOpeningSlice = 64;

// Adds back to each byte after `keep` what it was told less of, in order, so that every guess
// is made from bytes already whole.
void AddGuesses(std::vector<std::uint8_t>& file, std::size_t keep, std::size_t row, std::size_t step, Way way) {
    std::uint8_t* body = file.data() + keep;
    const std::size_t size = file.size() - keep;
    const std::size_t width = row ? row : size;
    for (std::size_t at = 0; at < size; ++at) {
        if (at % kSlice == 0) Breathe();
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

// The CRC-32 of zip and PNG (reflected, polynomial 0xEDB88320), going on from `crc`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ c >> 1 : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc ^= 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFFu] ^ crc >> 8;
    return crc ^ 0xFFFFFFFFu;
}

struct Header {
    std::uint32_t size, keep, row;
    std::uint8_t step, way;
};

// The header's fields, each checked; the CRC-32 not.
std::optional<Header> Fields(std::span<const std::uint8_t> bytes) {
    if (!IsCompressed(bytes) || bytes.size() < kHeader) return std::nullopt;
    const Header h{LoadLe32(&bytes[4]), LoadLe32(&bytes[8]), LoadLe32(&bytes[12]), bytes[16], bytes[17]};
    if (h.size > kLargestFile || h.keep > h.size || h.step == 0 || h.step > kLargestStep || h.way > kPaeth ||
        (h.row != 0 && h.row < h.step) || LoadLe16(&bytes[18]) != 0)
        return std::nullopt;
    return h;
}

std::optional<Header> ReadHeader(std::span<const std::uint8_t> bytes) {
    const auto h = Fields(bytes);
    if (!h || LoadLe32(&bytes[20]) != Crc32(bytes.subspan(kHeader), Crc32(bytes.first(20)))) return std::nullopt;
    return h;
}

// A compressed stream not yet given to brotli.
struct Stream {
    const std::uint8_t* next;
    std::size_t rest;
};

// Brotli given at most `most` bytes of the stream. It hands out what it has made only when it
// runs out of input (or its window is full), so what it is given bounds the work of one call.
BrotliDecoderResult Feed(BrotliDecoderState* decoder, Stream& stream, std::size_t most, std::size_t& room,
                         std::uint8_t*& out) {
    const std::size_t given = std::min(most, stream.rest);
    std::size_t left = given;
    const auto result = BrotliDecoderDecompressStream(decoder, &left, &stream.next, &room, &out, nullptr);
    stream.rest -= given - left;
    return result;
}

}  // namespace

bool IsCompressed(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

bool Intact(std::span<const std::uint8_t> bytes) { return ReadHeader(bytes).has_value(); }

std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes) {
    const auto h = ReadHeader(bytes);
    if (!h) return std::nullopt;
    std::vector<std::uint8_t> file(h->size);
    BrotliDecoderState* decoder = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (!decoder) return std::nullopt;
    Stream stream{bytes.data() + kHeader, bytes.size() - kHeader};
    std::size_t made = 0;
    auto result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
    // A slice at a time, with a pause between, the stream too a slice at a time (Feed). At last
    // with no room left, where a stream that would give more than the file's size still asks
    // for some.
    for (bool full = false; !full && (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT ||
                                      (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && stream.rest > 0));) {
        Breathe();
        std::size_t room = std::min(kSlice, file.size() - made);
        full = room == 0;
        std::uint8_t* out = file.data() + made;
        result = Feed(decoder, stream, kStreamSlice, room, out);
        made = static_cast<std::size_t>(out - file.data());
    }
    BrotliDecoderDestroyInstance(decoder);
    if (result != BROTLI_DECODER_RESULT_SUCCESS || made != file.size()) return std::nullopt;
    AddGuesses(file, h->keep, h->row, h->step, static_cast<Way>(h->way));
    return file;
}

std::vector<std::uint8_t> Opening(std::span<const std::uint8_t> bytes, std::size_t count) {
    const auto h = Fields(bytes);
    if (!h) return {};
    std::vector<std::uint8_t> opening(std::min<std::size_t>(count, h->keep));
    if (opening.empty()) return opening;
    BrotliDecoderState* decoder = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
    if (!decoder) return {};
    // The stream a few bytes at a time (Feed): given the whole, brotli would make the whole
    // picture to tell its first twelve bytes. The opening's own block is all it reads.
    Stream stream{bytes.data() + kHeader, bytes.size() - kHeader};
    std::size_t outLeft = opening.size();
    std::uint8_t* out = opening.data();
    auto result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
    while (outLeft > 0 && result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && stream.rest > 0)
        result = Feed(decoder, stream, kOpeningSlice, outLeft, out);
    BrotliDecoderDestroyInstance(decoder);
    if (result == BROTLI_DECODER_RESULT_ERROR) return {};
    opening.resize(opening.size() - outLeft);
    return opening;
}

}  // namespace kw
