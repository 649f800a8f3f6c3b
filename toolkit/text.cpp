// One line of text: UTF-8 decoding, placing glyphs along the baseline, measuring the
// line and blending its glyphs onto the canvas.
#include <algorithm>

#include "toolkit/canvas.h"
#include "toolkit/text.h"

namespace kw {

namespace text {

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0, lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, cp = lead & 0x1Fu, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2, cp = lead & 0x0Fu, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, cp = lead & 0x07u, lowest = 0x10000;
    } else {
        return kReplacement;
    }
    if (utf8.size() - pos < static_cast<std::size_t>(more)) return kReplacement;
    for (int i = 0; i < more; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0u) != 0x80u) return kReplacement;
        cp = cp << 6 | (next & 0x3Fu);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    pos += more;
    return cp;
}

}  // namespace text

namespace {

// Calls place(glyph, penX) for each glyph of the line, penX in whole pixels from the
// line's start; returns the advance of the whole line in 1/64 px.
template <class Place>
long LayOut(std::string_view utf8, const Font& font, Place&& place) {
    long pen = 0;
    unsigned previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const text::Glyph& glyph = text::GlyphOf(font, text::NextCodePoint(utf8, pos));
        pen += text::KerningOf(font, previous, glyph.index);
        place(glyph, static_cast<int>((pen + 32) >> 6));
        pen += glyph.advance;
        previous = glyph.index;
    }
    return pen;
}

Pixel Blend(Pixel under, Pixel colour, unsigned coverage) {
    const auto channel = [&](int shift) {
        const int d = static_cast<int>(under >> shift & 0xFF), s = static_cast<int>(colour >> shift & 0xFF);
        return static_cast<Pixel>(d + ((s - d) * static_cast<int>(coverage) + (s > d ? 127 : -127)) / 255) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

TextExtent MeasureText(std::string_view utf8, const Font& font) {
    if (!text::Drawable(font)) return {};
    const text::LineMetrics metrics = text::MetricsOf(font);
    const long advance = LayOut(utf8, font, [](const text::Glyph&, int) {});
    return {static_cast<int>((advance + 32) >> 6), metrics.ascent + metrics.descent, metrics.ascent};
}

void Canvas::DrawText(Point origin, std::string_view utf8, const Font& font, Pixel colour) {
    if (!text::Drawable(font) || clip_.Empty()) return;
    const int baseline = origin.y + text::MetricsOf(font).ascent;
    LayOut(utf8, font, [&](const text::Glyph& glyph, int penX) {
        const Rect mask{origin.x + penX + glyph.left, baseline - glyph.top, glyph.width, glyph.height};
        const Rect area = mask.Intersect(clip_);
        for (int y = area.y; y < area.Bottom(); ++y) {
            const std::uint8_t* cover =
                &glyph.coverage[static_cast<std::size_t>(y - mask.y) * glyph.width + (area.x - mask.x)];
            Pixel* out = &pixels_[static_cast<std::size_t>(y) * width_ + area.x];
            for (int x = 0; x < area.w; ++x) {
                if (cover[x] == 255) out[x] = colour;
                else if (cover[x] != 0) out[x] = Blend(out[x], colour, cover[x]);
            }
        }
    });
}

}  // namespace kw
