// Decoding the built-in pictures, as the program does at start-up: every cell face,
// hidden picture, curtain and board picture, the banner and the button glyphs.
// Pictures not yet in the build are left out and counted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "media/pictures.h"
#include "media/resources.h"

namespace kw {
namespace {

enum class Kind { All, Bitmaps, Jpegs };

constexpr const char* kNamedPictures[] = {
    "Image_Apfel", "Image_Ente", "Image_Frosch", "Image_Haase", "Image_Kaktus",
    "Image_Lamm", "Image_LBallons", "Image_Pferd", "Image_Rind", "Image_Schwan",
    "Image_Torte", "Image_Wagen", "Image_Scheibe",
    "Image_Vor_oben", "Image_Nach_Oben", "Image_VorNach_unten", "Image_Zahlenfeld",
    "Image_Anleitung",
    "SpeedButton_Start", "SpeedButton_Beenden",
    "SpeedButton_leicht", "SpeedButton_mittel", "SpeedButton_schwer",
};

std::vector<std::string> AllPictureNames() {
    std::vector<std::string> names;
    for (const char* family : {"Image_ZA", "Image_ZB"})
        for (int n = 0; n < 16; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "%s%02d", family, n);
            names.push_back(name);
        }
    names.insert(names.end(), std::begin(kNamedPictures), std::end(kNamedPictures));
    return names;
}

// On a busy machine the fastest of the repetitions is the truest figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

bool IsOfKind(const std::string& name, Kind kind) {
    const FileFormat format = FindStored(name).format;
    const bool bitmap = format == FileFormat::Bitmap;
    const bool jpeg = format == FileFormat::Jpeg;
    switch (kind) {
        case Kind::All: return bitmap || jpeg;
        case Kind::Bitmaps: return bitmap;
        case Kind::Jpegs: return jpeg;
    }
    return false;
}

void BM_DecodePictures(benchmark::State& state, Kind kind) {
    const std::vector<std::string> all = AllPictureNames();
    std::vector<std::string> present;
    for (const std::string& name : all)
        if (IsOfKind(name, kind)) present.push_back(name);

    double pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& name : present) {
            std::optional<Bitmap> picture = LoadPicture(name);
            if (!picture) {
                state.SkipWithError(("cannot decode " + name).c_str());
                return;
            }
            pixels += static_cast<double>(picture->pixels.size());
            benchmark::DoNotOptimize(picture->pixels.data());
        }
    }
    state.counters["pictures"] = static_cast<double>(present.size());
    state.counters["megapixels"] = pixels / 1e6;
    if (kind == Kind::All) state.counters["missing"] = static_cast<double>(all.size() - present.size());
}

BENCHMARK_CAPTURE(BM_DecodePictures, all, Kind::All)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_DecodePictures, bitmaps, Kind::Bitmaps)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_DecodePictures, jpegs, Kind::Jpegs)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace kw

BENCHMARK_MAIN();
