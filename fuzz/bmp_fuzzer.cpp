// Windows bitmaps: a picture of an allowed size with every pixel opaque, or nothing.
#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "media/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto picture = kw::ReadBmp({data, size})) CheckPicture(*picture);
    return 0;
}
