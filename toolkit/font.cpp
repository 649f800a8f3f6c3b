// FreeType over the fonts compiled into the program. The typefaces the window asks for
// are stood in for by Liberation Sans: "MS Sans Serif" and "Arial" as asked, "System"
// always bold (its narrow figures keep the clock inside its badge), each at the asked
// character height in pixels.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "toolkit/breath.h"
#include "toolkit/embedded.h"
#include "toolkit/text.h"

namespace kw {
extern const EmbeddedTable kToolkitFonts;
}

namespace kw::text {

namespace {

enum FaceId { kSansRegular, kSansBold, kFaceCount };
constexpr std::array<const char*, kFaceCount> kFaceNames{"SansRegular", "SansBold"};

FaceId FaceFor(const Font& font) {
    return font.bold || font.face == Typeface::System ? kSansBold : kSansRegular;
}

// One key per face and size, widened by a code point for the glyphs.
std::uint64_t KeyOf(const Font& font, char32_t codePoint = 0) {
    return static_cast<std::uint64_t>(FaceFor(font)) << 56 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(font.height)) << 24 | codePoint;
}

[[noreturn]] void MissingFont(const char* what) {
    std::fprintf(stderr, "kwendo: cannot load %s\n", what);
    std::abort();
}

class FontEngine {
public:
    FontEngine() {
        if (FT_Init_FreeType(&library_)) MissingFont("FreeType");
        for (int id = 0; id < kFaceCount; ++id) {
            const auto blob = FindEmbedded(kToolkitFonts, kFaceNames[id]);
            if (blob.empty() ||
                FT_New_Memory_Face(library_, blob.data(), static_cast<FT_Long>(blob.size()), 0, &faces_[id]))
                MissingFont(kFaceNames[id]);
        }
    }
    ~FontEngine() { FT_Done_FreeType(library_); }
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

    const LineMetrics& Metrics(const Font& font) {
        auto [it, fresh] = metrics_.try_emplace(KeyOf(font));
        if (fresh) {
            const FT_Size_Metrics& m = Activate(font)->size->metrics;
            it->second = {static_cast<int>((m.ascender + 63) >> 6), static_cast<int>((-m.descender + 63) >> 6)};
        }
        return it->second;
    }

    const Glyph& GlyphFor(const Font& font, char32_t codePoint) {
        const std::uint64_t key = KeyOf(font, codePoint);
        if (const auto kept = glyphs_.find(key); kept != glyphs_.end()) return kept->second;
        Breathe();
        Glyph& glyph = glyphs_[key];
        Render(Activate(font), codePoint, glyph);
        return glyph;
    }

    long Kerning(const Font& font, unsigned left, unsigned right) {
        FT_Face face = faces_[FaceFor(font)];
        if (!FT_HAS_KERNING(face) || left == 0 || right == 0) return 0;
        FT_Vector delta{};
        if (FT_Get_Kerning(Activate(font), left, right, FT_KERNING_DEFAULT, &delta)) return 0;
        return delta.x;
    }

private:
    // Each face keeps one FreeType size object per character height, so switching
    // between the window's fonts costs no rescaling.
    FT_Face Activate(const Font& font) {
        FT_Face face = faces_[FaceFor(font)];
        auto [it, fresh] = sizes_.try_emplace(KeyOf(font));
        if (fresh) {
            FT_New_Size(face, &it->second);
            FT_Activate_Size(it->second);
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.height));
        } else if (face->size != it->second) {
            FT_Activate_Size(it->second);
        }
        return face;
    }

    static void Render(FT_Face face, char32_t codePoint, Glyph& glyph) {
        glyph.index = FT_Get_Char_Index(face, codePoint);
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP) ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL))
            return;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& mask = slot->bitmap;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.advance = slot->advance.x;
        glyph.width = static_cast<int>(mask.width);
        glyph.height = static_cast<int>(mask.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char* row = mask.buffer + static_cast<std::ptrdiff_t>(y) * mask.pitch;
            std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
        }
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, kFaceCount> faces_{};
    std::unordered_map<std::uint64_t, FT_Size> sizes_;
    std::unordered_map<std::uint64_t, LineMetrics> metrics_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // nodes stay put: callers keep references
};

FontEngine& Engine() {
    static FontEngine engine;
    return engine;
}

}  // namespace

bool Drawable(const Font& font) { return font.height > 0; }

LineMetrics MetricsOf(const Font& font) { return Drawable(font) ? Engine().Metrics(font) : LineMetrics{}; }

const Glyph& GlyphOf(const Font& font, char32_t codePoint) {
    static const Glyph kNone;
    return Drawable(font) ? Engine().GlyphFor(font, codePoint) : kNone;
}

long KerningOf(const Font& font, unsigned leftIndex, unsigned rightIndex) {
    return Drawable(font) ? Engine().Kerning(font, leftIndex, rightIndex) : 0;
}

}  // namespace kw::text
