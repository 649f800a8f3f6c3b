#pragma once
// The built-in pictures decoded by name, and the size any decoded picture may have.
#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/bitmap.h"

namespace kw {

// No picture of the game comes near these bounds; a header that claims more is damaged.
inline constexpr std::int64_t kMaxPictureSide = 8192;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 24;

constexpr bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

// The "BITMAP" resource of that name, else the "JPEG" one, in the game's language (else
// German); nullopt when neither is there or the one found cannot be read.
std::optional<Bitmap> LoadPicture(std::string_view name);

// A built-in picture decoded once and kept for the life of the program; nullptr when it
// is missing or cannot be read.
const Bitmap* BuiltInPicture(std::string_view name);

// Decodes every built-in picture ahead of use. Start-up runs it on a second thread while
// the window system starts up; it may run alongside BuiltInPicture.
void DecodeBuiltInPictures();

// The board icon, the "ICON" resource "Kwendo".
std::optional<Bitmap> LoadIcon();

}  // namespace kw
