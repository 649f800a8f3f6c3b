#pragma once
// A picture or sound as the page carries it (web/compress.py writes it): brotli over the file
// with each pixel or sample told as the difference from its neighbours, so that the page's
// packs stay small on the way and in the browser's memory. Little-endian:
//   "KWZ1", u32 size (the file's), u32 keep (its header, stored as it is), u32 row (bytes
//   of a row of pixels; 0: the rest is one row, as a sound's samples), u8 step (bytes of a
//   pixel or sample), u8 way (0 as it is, 1 less the byte a step before, 2 less the byte a
//   row before, 3 less the Paeth guess from those and the byte a row and a step before),
//   u16 0, u32 the CRC-32 of all the rest (the header before it and the stream), then the
//   brotli stream, the file's first bytes (media/file_format.h) in a block of their own.
// A pack comes from outside: every field is checked, the stream must be the one its CRC-32
// names (a pack damaged on the way is told at once, without making its files whole) and must
// give exactly `size`.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kw {

bool IsCompressed(std::span<const std::uint8_t> bytes);
// A compressed file whose header is well-formed and whose header and stream are the ones its
// CRC-32 names.
bool Intact(std::span<const std::uint8_t> bytes);
// The file itself; nothing when the bytes are not a whole, well-formed compressed file.
std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes);
// The file's first `count` bytes, as far as its header is stored as it is, made from the
// stream's first block alone; fewer, or none, where the bytes hold fewer. Of a file whose
// header and stream its CRC-32 has vouched for (Intact).
std::vector<std::uint8_t> Opening(std::span<const std::uint8_t> bytes, std::size_t count);

}  // namespace kw
