#pragma once
// What a reader promises about what it gives back, whatever bytes it was given. A broken
// promise stops the fuzzer like a crash.
#include <cstdlib>

#include "media/pictures.h"
#include "toolkit/bitmap.h"

inline void Promise(bool kept) {
    if (!kept) std::abort();
}

// A picture of an allowed size, every pixel there and opaque.
inline void CheckPicture(const kw::Bitmap& picture) {
    Promise(kw::PictureSizeAllowed(picture.width, picture.height));
    Promise(picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height);
    for (kw::Pixel p : picture.pixels) Promise(p >> 24 == 0xFF);
}
