#pragma once
// Text from the fonts compiled into the program. A typeface the platform lacks is
// stood in for by a similar face at the same character height in pixels.
#include <string_view>

namespace kw {

enum class Typeface { MSSansSerif, System, Arial };

struct Font {
    Typeface face = Typeface::MSSansSerif;
    int height = 11;  // character height in pixels (em size, without internal leading)
    bool bold = false;
    bool operator==(const Font&) const = default;
};

struct TextExtent {
    int width = 0;   // advance of the whole line
    int height = 0;  // ascent + descent of the face at this size
    int ascent = 0;
};

TextExtent MeasureText(std::string_view utf8, const Font& font);

}  // namespace kw
