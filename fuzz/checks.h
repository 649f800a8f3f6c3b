#pragma once
// What a reader promises about what it gives back, whatever bytes it was given. A broken
// promise stops the fuzzer like a crash.
#include <cstdlib>

#include <cstddef>
#include <cstdint>

#include "media/pictures.h"
#include "media/wave.h"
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

// A sound of 8 or 16 bits, mono or stereo, whole frames lying inside the bytes it came from.
inline void CheckSound(const kw::WaveSound& sound, const std::uint8_t* data, std::size_t size) {
    Promise(sound.bits == 8 || sound.bits == 16);
    Promise(sound.channels == 1 || sound.channels == 2);
    Promise(sound.data.data() >= data && sound.data.data() + sound.data.size() <= data + size);
    Promise(sound.data.size() % sound.FrameBytes() == 0);
}
