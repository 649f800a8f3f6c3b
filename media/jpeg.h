#pragma once
// JPEG pictures (progressive or baseline, colour or grey) decoded with libjpeg.
#include <cstdint>
#include <optional>
#include <span>

#include "toolkit/bitmap.h"

namespace kw {

// Opaque pixels marked PictureFormat::Jpeg; nullopt for a damaged or truncated file
// (anything libjpeg complains about, even as a warning) and for oversized pictures.
std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> data);

}  // namespace kw
