#pragma once
// Encodes small JPEG files in memory with libjpeg, as the picture scripts make them.
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include <jpeglib.h>

namespace kw::test {

struct JpegOptions {
    bool progressive = true;
    bool grey = false;   // one component; values then give the grey level in their low byte
    bool cmyk = false;   // four components, which the game never uses
    int quality = 100;
    std::vector<std::pair<int, std::string_view>> markers;  // (APPn number, contents)
};

// values: top row first, 0xRRGGBB.
inline std::vector<std::uint8_t> EncodeJpeg(int width, int height,
                                            std::span<const std::uint32_t> values,
                                            const JpegOptions& o = {}) {
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = o.grey ? 1 : o.cmyk ? 4 : 3;
    c.in_color_space = o.grey ? JCS_GRAYSCALE : o.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, o.quality, TRUE);
    for (int i = 0; i < c.num_components; ++i)
        c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    if (o.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    for (const auto& [app, contents] : o.markers)
        jpeg_write_marker(&c, JPEG_APP0 + app, reinterpret_cast<const JOCTET*>(contents.data()),
                          static_cast<unsigned>(contents.size()));
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * c.input_components);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y) * width + x];
            JSAMPLE* p = &row[static_cast<std::size_t>(x) * c.input_components];
            if (o.grey) {
                p[0] = static_cast<JSAMPLE>(v);
            } else {
                p[0] = static_cast<JSAMPLE>(v >> 16);
                p[1] = static_cast<JSAMPLE>(v >> 8);
                p[2] = static_cast<JSAMPLE>(v);
                if (o.cmyk) p[3] = 0;
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> file(out, out + outSize);
    std::free(out);
    return file;
}

}  // namespace kw::test
