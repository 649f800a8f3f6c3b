#pragma once
// The glyphs behind MeasureText and Canvas::DrawText: one FreeType face per typeface,
// loaded once from the fonts compiled in, and every rendered glyph kept for reuse.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "toolkit/font.h"

namespace kw::text {

// One glyph rendered at one size: an anti-aliased coverage mask, 0 to 255 per pixel.
struct Glyph {
    unsigned index = 0;  // the face's glyph number; 0 is the missing-glyph box
    int left = 0;        // from the pen position to the mask's left column
    int top = 0;         // from the baseline up to the mask's top row
    int width = 0, height = 0;
    long advance = 0;    // in 1/64 px
    std::vector<std::uint8_t> coverage;  // width * height, top row first
};

struct LineMetrics {
    int ascent = 0, descent = 0;  // whole pixels, rounded up
};

// Fonts of no height have no glyphs and no metrics.
bool Drawable(const Font& font);
LineMetrics MetricsOf(const Font& font);
const Glyph& GlyphOf(const Font& font, char32_t codePoint);
// Extra advance between two glyphs, in 1/64 px.
long KerningOf(const Font& font, unsigned leftIndex, unsigned rightIndex);

// The code point starting at pos, moving pos past it; a byte that begins no well-formed
// sequence reads as U+FFFD and is passed over alone.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace kw::text
