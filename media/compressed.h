#pragma once
// A picture or sound as the page carries it (web/compress.py writes it): brotli over the file
// with each pixel or sample told as the difference from its neighbours, so that the program
// and the language packs stay small on the way and in the browser's memory. Little-endian:
//   "KWZ1", u32 size (the file's), u32 keep (its header, stored as it is), u32 row (bytes
//   of a row of pixels; 0: the rest is one row, as a sound's samples), u8 step (bytes of a
//   pixel or sample), u8 way (0 as it is, 1 less the byte a step before, 2 less the byte a
//   row before, 3 less the Paeth guess from those and the byte a row and a step before),
//   u16 0, then the brotli stream.
// A pack comes from outside: every field is checked, and the stream must give exactly `size`.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kw {

bool IsCompressed(std::span<const std::uint8_t> bytes);
// The file itself; nothing when the bytes are not a whole, well-formed compressed file.
std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> bytes);

}  // namespace kw
