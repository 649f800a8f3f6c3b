#include "media/pictures.h"

#include "media/bmp.h"
#include "media/icon.h"
#include "media/jpeg.h"
#include "media/resources.h"

namespace kw {

std::optional<Bitmap> LoadPicture(std::string_view name) {
    if (const auto bitmap = FindResource("BITMAP", name); !bitmap.empty()) return ReadBmp(bitmap);
    if (const auto jpeg = FindResource("JPEG", name); !jpeg.empty()) return DecodeJpeg(jpeg);
    return std::nullopt;
}

std::optional<Bitmap> LoadIcon() { return ReadIcon(FindResource("ICON", "Kwendo")); }

}  // namespace kw
