// Before the tap the page's long work pauses now and then, so that the browser paints and hears
// a tap meanwhile: making a file of a pack whole, decoding a picture, drawing new letters. Each
// pauses often for its size, and with or without pauses makes exactly the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "media/bmp.h"
#include "media/compressed.h"
#include "media/jpeg.h"
#include "media/resource_pack.h"
#include "toolkit/breath.h"
#include "toolkit/embedded.h"
#include "toolkit/font.h"

#include "built_files.h"

namespace kw {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The pauses taken while `work` runs; none after it.
template <class Work>
int PausesIn(Work&& work) {
    int pauses = 0;
    SetBreath([&pauses] { ++pauses; });
    work();
    SetBreath(nullptr);
    return pauses;
}

// The shared pack's file of that name, as the page carries it.
Bytes Stored(const std::string& name) {
    static const auto pack = ResourcePack::Read(PackFile("kwendo.pack"));
    const auto bytes = FindEmbedded(pack->Table(), name);
    return {bytes.begin(), bytes.end()};
}

TEST(Breaths, MakingALargeFileWholePausesForEverySliceOfIt) {
    const Bytes stored = Stored("Image_Scheibe");
    const auto plain = Decompress(stored);
    ASSERT_TRUE(plain);
    std::optional<Bytes> paused;
    const int pauses = PausesIn([&] { paused = Decompress(stored); });
    EXPECT_EQ(paused, plain);
    // Brotli's slices and the neighbours' guesses added back, each 32 KB at a time.
    EXPECT_GE(pauses, 2 * static_cast<int>(plain->size() / (32 << 10)));
}

TEST(Breaths, DecodingAPicturePausesAtEveryRow) {
    struct Case {
        const char* name;
        std::optional<Bitmap> (*decode)(std::span<const std::uint8_t>);
    };
    for (const Case& c : {Case{"Image_Scheibe", ReadBmp}, Case{"Image_Zahlenfeld", DecodeJpeg}}) {
        const Bytes file = *Decompress(Stored(c.name));
        const auto plain = c.decode(file);
        ASSERT_TRUE(plain) << c.name;
        std::optional<Bitmap> paused;
        const int pauses = PausesIn([&] { paused = c.decode(file); });
        ASSERT_TRUE(paused) << c.name;
        EXPECT_EQ(paused->pixels, plain->pixels) << c.name;
        EXPECT_GE(pauses, plain->height) << c.name;
    }
}

// A JPEG is handed to libjpeg 8 KB at a time: a picture cut anywhere is refused all the same,
// where the cut falls on the end of a slice too.
TEST(Breaths, APictureCutAnywhereIsRefused) {
    const Bytes file = *Decompress(Stored("Image_Zahlenfeld"));
    SetBreath([] {});
    for (const std::size_t kept : {std::size_t{8 << 10}, std::size_t{16 << 10}, file.size() / 2, file.size() - 2}) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kept));
        EXPECT_FALSE(DecodeJpeg(cut)) << "cut after " << kept << " bytes";
    }
    SetBreath(nullptr);
}

TEST(Breaths, NewLettersPauseOnceEachAndKnownOnesNever) {
    const Font font{Typeface::Arial, 27, true};
    const std::string line = "Zahlen finden!";
    const int first = PausesIn([&] { MeasureText(line, font); });
    EXPECT_GE(first, 10);  // Z a h l e n f i d ! and the space, each drawn anew
    EXPECT_EQ(PausesIn([&] { MeasureText(line, font); }), 0);
}

}  // namespace
}  // namespace kw
