#include "media/jpeg.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <jerror.h>

#include "media/pictures.h"
#include "toolkit/breath.h"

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

// The file handed to libjpeg a slice at a time: when it wants more than it has been given it
// stops, and the decoder pauses (toolkit/breath.h) before it gives the next slice. Past the
// file's end it complains, as the end of a cut file is.
constexpr std::size_t kSlice = 8 << 10;
// Asked for more rows than libjpeg makes in one go: each call through its complaints costs.
constexpr JDIMENSION kRowsAtOnce = 16;

struct Slices {
    jpeg_source_mgr manager;  // first, so that libjpeg's pointer to it points at the whole
    const std::uint8_t* given;
    const std::uint8_t* end;
};

Slices& SlicesOf(j_decompress_ptr cinfo) { return *reinterpret_cast<Slices*>(cinfo->src); }

void Untouched(j_decompress_ptr) {}

boolean WantMore(j_decompress_ptr cinfo) {
    if (SlicesOf(cinfo).given == SlicesOf(cinfo).end) ERREXIT(cinfo, JERR_INPUT_EOF);
    return FALSE;
}

void Skip(j_decompress_ptr cinfo, long count) {
    Slices& s = SlicesOf(cinfo);
    if (count <= 0) return;
    if (static_cast<std::size_t>(count) > static_cast<std::size_t>(s.end - s.manager.next_input_byte))
        ERREXIT(cinfo, JERR_INPUT_EOF);
    s.manager.next_input_byte += count;
    s.given = std::max(s.given, s.manager.next_input_byte);
    s.manager.bytes_in_buffer = static_cast<std::size_t>(s.given - s.manager.next_input_byte);
}

// The next slice, after a pause; false when the whole file was given already.
bool GiveMore(Slices& s) {
    if (s.given == s.end) return false;
    Breathe();
    s.given += std::min(kSlice, static_cast<std::size_t>(s.end - s.given));
    s.manager.bytes_in_buffer = static_cast<std::size_t>(s.given - s.manager.next_input_byte);
    return true;
}

enum class Step { kDone, kWantsMore, kFailed };

// One call into libjpeg. A complaint jumps back into this frame, past libjpeg's frames only:
// nothing here has a destructor, and nothing written after setjmp is read once it has jumped.
// The pauses are taken outside it.
template <class Call>
[[gnu::noinline]] Step Once(jpeg_decompress_struct* cinfo, Complaints* complaints, Call call) {
    if (setjmp(complaints->back)) return Step::kFailed;
    return call(cinfo) ? Step::kDone : Step::kWantsMore;
}

// One step of libjpeg's, again after each slice while it waits for more; false when it
// complained, or waits past the file's end.
template <class Call>
bool Through(jpeg_decompress_struct* cinfo, Complaints* complaints, Slices& slices, Call call) {
    for (;;) {
        const Step step = Once(cinfo, complaints, call);
        if (step != Step::kWantsMore) return step == Step::kDone;
        if (!GiveMore(slices)) return false;
    }
}

// The picture, its steps each through libjpeg's complaints; its rows as many as libjpeg makes
// at once (a band of eight, as its blocks are tall), with a pause before each band.
bool Decode(jpeg_decompress_struct* cinfo, Complaints* complaints, std::span<const std::uint8_t> data, Bitmap* picture) {
    const auto create = [](j_decompress_ptr c) {
        jpeg_create_decompress(c);
        return true;
    };
    if (Once(cinfo, complaints, create) != Step::kDone) return false;
    Slices slices{{}, data.data(), data.data() + data.size()};
    slices.manager.init_source = Untouched;
    slices.manager.term_source = Untouched;
    slices.manager.fill_input_buffer = WantMore;
    slices.manager.skip_input_data = Skip;
    slices.manager.resync_to_restart = jpeg_resync_to_restart;
    slices.manager.next_input_byte = data.data();
    cinfo->src = &slices.manager;
    if (!Through(cinfo, complaints, slices, [](j_decompress_ptr c) { return jpeg_read_header(c, TRUE) != JPEG_SUSPENDED; }))
        return false;
    if (!PictureSizeAllowed(cinfo->image_width, cinfo->image_height) || !KnownColourSpace(cinfo->jpeg_color_space))
        return false;
    cinfo->out_color_space = kPixelLayout;
    if (!Through(cinfo, complaints, slices, [](j_decompress_ptr c) { return jpeg_start_decompress(c) != FALSE; }) ||
        cinfo->output_components != 4)
        return false;

    picture->width = static_cast<int>(cinfo->output_width);
    picture->height = static_cast<int>(cinfo->output_height);
    picture->pixels.resize(static_cast<std::size_t>(picture->width) * picture->height);
    while (cinfo->output_scanline < cinfo->output_height) {
        Breathe();
        const JDIMENSION first = cinfo->output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(kRowsAtOnce, cinfo->output_height - first);
        JSAMPROW rows[kRowsAtOnce];
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(picture->pixels.data() + static_cast<std::size_t>(first + i) * picture->width);
        if (!Through(cinfo, complaints, slices,
                     [&rows, count](j_decompress_ptr c) { return jpeg_read_scanlines(c, rows, count) > 0; }))
            return false;
    }
    return Through(cinfo, complaints, slices, [](j_decompress_ptr c) { return jpeg_finish_decompress(c) != FALSE; });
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
