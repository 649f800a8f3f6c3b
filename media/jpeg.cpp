#include "media/jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>

#include "media/pictures.h"

namespace kw {
namespace {

// libjpeg reports through this; a complaint jumps back to the decoder instead of exiting.
struct Complaints {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it points at the whole
    std::jmp_buf back;
};

[[noreturn]] void GiveUp(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<Complaints*>(cinfo->err)->back, 1);
}

// Level -1 is a warning: corrupt or missing data that libjpeg would paper over.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level < 0) GiveUp(cinfo);
}

void Silently(j_common_ptr) {}

// libjpeg writes each pixel straight in the framebuffer's 0xAARRGGBB word, alpha 255.
constexpr J_COLOR_SPACE kPixelLayout =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

bool KnownColourSpace(J_COLOR_SPACE space) {
    return space == JCS_YCbCr || space == JCS_RGB || space == JCS_GRAYSCALE;
}

// A complaint jumps back into this frame, past libjpeg's frames only: nothing here has a
// destructor, and nothing written after setjmp is read once it has jumped.
bool Decode(jpeg_decompress_struct* cinfo, Complaints* complaints,
            std::span<const std::uint8_t> data, Bitmap* picture) {
    if (setjmp(complaints->back)) return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);
    if (!PictureSizeAllowed(cinfo->image_width, cinfo->image_height) ||
        !KnownColourSpace(cinfo->jpeg_color_space))
        return false;
    cinfo->out_color_space = kPixelLayout;
    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != 4) return false;

    picture->width = static_cast<int>(cinfo->output_width);
    picture->height = static_cast<int>(cinfo->output_height);
    picture->pixels.resize(static_cast<std::size_t>(picture->width) * picture->height);
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(
            picture->pixels.data() + static_cast<std::size_t>(cinfo->output_scanline) * picture->width);
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> data) {
    jpeg_decompress_struct cinfo{};
    Complaints complaints{};
    cinfo.err = jpeg_std_error(&complaints.manager);
    complaints.manager.error_exit = GiveUp;
    complaints.manager.emit_message = OnMessage;
    complaints.manager.output_message = Silently;

    Bitmap picture;
    picture.format = PictureFormat::Jpeg;
    const bool decoded = Decode(&cinfo, &complaints, data, &picture);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded) return std::nullopt;
    return picture;
}

}  // namespace kw
