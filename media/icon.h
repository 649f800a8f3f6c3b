#pragma once
// Windows icon files: the 32-bit image of 32 x 32 (else the largest 32-bit one).
#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/bitmap.h"

namespace kw {

// Opaque pixels: any that are not fully opaque are laid over white. nullopt when the
// file holds no 32-bit image in the bitmap layout or its sizes do not fit the data.
std::optional<Bitmap> ReadIcon(std::span<const std::uint8_t> data);

}  // namespace kw
