#pragma once
// The built-in pictures decoded by name, and the size any decoded picture may have.
#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/lazy_picture.h"

namespace kw {

// No picture of the game comes near these bounds; a header that claims more is damaged.
inline constexpr std::int64_t kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 24;

constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// The picture of that name (a BMP or JPEG file), in the game's language (else German), decoded
// afresh; nullopt when there is none or it cannot be read.
std::optional<Bitmap> LoadPicture(std::string_view name);

// A built-in picture decoded once and kept for the life of the program; nullptr when it
// is missing or cannot be read.
const Bitmap* BuiltInPicture(std::string_view name);

// The built-in picture of that name, decoded when it is first shown: the window shows its
// first frame without waiting for pictures it does not show yet.
LazyPicture PictureWhenShown(std::string_view name);

// Decodes one more built-in picture not decoded yet, for a wait with nothing else to do (the
// page's, before the tap); false when every one is.
bool DecodeOnePictureAhead();

// The board icon, the icon file "Kwendo".
std::optional<Bitmap> LoadIcon();

}  // namespace kw
