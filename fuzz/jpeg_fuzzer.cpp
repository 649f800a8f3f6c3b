// JPEG pictures through libjpeg: a picture of an allowed size with every pixel opaque, or nothing.
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "media/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto picture = kw::DecodeJpeg({data, size})) CheckPicture(*picture);
    return 0;
}
