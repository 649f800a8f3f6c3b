// The canvas primitives at the scale of the game window: a whole-window repaint of a
// scene built like the board before a game, and the repaint of one cell; and the frame
// smoothly scaled onto a full screen that no whole factor fills, whole and one cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/smooth_scale.h"

namespace kw {
namespace {

constexpr int kWindowW = 632, kWindowH = 566;

// On a busy machine the fastest of the repetitions is the truest figure.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }
const Pixel kFace = ToPixel(clBtnFace), kLight = ToPixel(clBtnHighlight), kShadow = ToPixel(clBtnShadow);

Bitmap Picture(int w, int h, const std::vector<Pixel>& pixels) {
    Bitmap bmp;
    bmp.width = w;
    bmp.height = h;
    bmp.pixels = pixels;
    return bmp;
}

// A drawing on white like the hidden pictures: overlapping blobs in a few colours with a
// light halo round each, and some thin strokes; a little over half the area opaque, a
// few runs per row.
Bitmap HiddenPicture(int seed) {
    Canvas sheet(400, 400);
    sheet.FillRect({0, 0, 400, 400}, ToPixel(clWhite));
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + (seed * 37 + i * 61) % 180, y = 10 + (seed * 53 + i * 47) % 170;
        const int w = 120 + (seed * 11 + i * 29) % 160, h = 110 + (seed * 17 + i * 23) % 150;
        const Pixel colour = PixelRGB(40 * i % 256, (seed * 70 + 90) % 256, 200 - 25 * i);
        sheet.Ellipse({x - 2, y - 2, w + 4, h + 4}, PixelRGB(250, 250, 250), PixelRGB(235, 235, 235), 2);
        sheet.Ellipse({x, y, w, h}, colour, ToPixel(clBlack), 2);
    }
    for (int i = 0; i < 8; ++i) sheet.FillRect({20 + 45 * i, 300 + seed % 30, 3, 90}, ToPixel(clBlack));
    return Picture(400, 400, {sheet.Pixels(), sheet.Pixels() + 400 * 400});
}

// A cell face: a number on a coloured ground, every pixel drawn.
Bitmap Face(Pixel ground, int number) {
    Canvas sheet(100, 100);
    sheet.FillRect({0, 0, 100, 100}, ground);
    sheet.Ellipse({20 + number, 15, 60 - number, 70}, ToPixel(clRed), ToPixel(clBlack), 3);
    return Picture(100, 100, {sheet.Pixels(), sheet.Pixels() + 100 * 100});
}

Bitmap Glyph() {
    Canvas sheet(90, 45);
    sheet.FillRect({0, 0, 90, 45}, ToPixel(clWhite));
    sheet.Ellipse({5, 5, 80, 35}, ToPixel(clGreen), ToPixel(clBlack), 2);
    sheet.DrawText({20, 15}, "Start", {Typeface::Arial, 15, true}, ToPixel(clYellow));
    return Picture(90, 45, {sheet.Pixels(), sheet.Pixels() + 90 * 45});
}

// The disc: wider and taller than its place, so drawn shrunk to fit.
Bitmap Disc() {
    const Bitmap drawing = HiddenPicture(5);
    Bitmap disc = Picture(443, 430, std::vector<Pixel>(443 * 430, ToPixel(clWhite)));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) disc.pixels[y * 443 + x + 20] = drawing.At(x, y);
    return disc;
}

struct Scene {
    Bitmap disc = Disc();
    std::vector<Bitmap> hidden;
    std::vector<Bitmap> highlight, normal;
    Bitmap glyph = Glyph();

    Scene() {
        for (int i = 0; i < 11; ++i) hidden.push_back(HiddenPicture(i));
        for (int n = 0; n < 16; ++n) {
            highlight.push_back(Face(PixelRGB(250, 251, 139), n));
            normal.push_back(Face(PixelRGB(251, 211, 139), n));
        }
    }
};

void Panel(Canvas& canvas, const Rect& r, Pixel colour, int bevels, bool raised) {
    canvas.FillRect(r, colour);
    for (int i = 0; i < bevels; ++i)
        canvas.Frame({r.x + i, r.y + i, r.w - 2 * i, r.h - 2 * i}, 1, raised ? kLight : kShadow,
                     raised ? kShadow : kLight);
}

// One cell at its place on the board, window coordinates.
void Cell(Canvas& canvas, const Scene& scene, int n, Point at) {
    Panel(canvas, {at.x, at.y, 106, 106}, kFace, 2, true);
    canvas.DrawBitmap(scene.highlight[n], {at.x + 3, at.y + 3, 100, 100}, false);
    canvas.DrawBitmap(scene.normal[n], {at.x + 4, at.y + 4, 100, 100}, false);
}

void SpeedButton(Canvas& canvas, const Scene& scene, const Rect& r) {
    canvas.SetClip(r);
    Panel(canvas, r, kFace, 2, true);
    canvas.DrawBitmap(scene.glyph, {r.x + (r.w - 90) / 2, r.y + (r.h - 45) / 2, 90, 45}, true);
    canvas.SetClip({0, 0, kWindowW, kWindowH});
}

void PaintWindow(Canvas& canvas, const Scene& scene) {
    const Pixel green = ToPixel(clGreen), badge = PixelRGB(225, 225, 0);
    canvas.SetClip({0, 0, kWindowW, kWindowH});
    canvas.FillRect({0, 0, kWindowW, kWindowH}, ToPixel(clMoneyGreen));
    SpeedButton(canvas, scene, {16, 8, 105, 57});
    SpeedButton(canvas, scene, {504, 476, 105, 57});
    canvas.Ellipse({504, 8, 95, 57}, ToPixel(clSilver), green, 1);
    canvas.Ellipse({508, 12, 87, 49}, badge, green, 2);
    canvas.DrawText({516, 20}, "00:00", {Typeface::System, 27, true}, green);
    canvas.Ellipse({504, 364, 95, 57}, ToPixel(clSilver), green, 1);
    canvas.Ellipse({508, 368, 87, 49}, badge, green, 2);
    canvas.DrawText({515, 384}, "0 Punkte", {Typeface::Arial, 15, true}, green);
    canvas.DrawText({480, 440}, "Summe ", {}, ToPixel(clSilver));
    canvas.DrawText({528, 440}, "0", {}, ToPixel(clSilver));

    // The board: frame, sunken panel, the picture layer (the disc and eleven more pictures)
    // and the sixteen cells over it.
    Panel(canvas, {16, 76, 455, 457}, PixelRGB(255, 152, 102), 1, true);
    const Rect board{24, 85, 438, 438};
    canvas.SetClip(board);
    Panel(canvas, board, kFace, 4, false);
    canvas.DrawBitmap(scene.disc, {board.x + 18, board.y + 15, 410, 397}, true);
    for (const Bitmap& picture : scene.hidden) canvas.DrawBitmap(picture, {board.x + 15, board.y + 15, 400, 400}, true);
    for (int n = 0; n < 16; ++n) Cell(canvas, scene, n, {board.x + 4 + 108 * (n % 4), board.y + 4 + 108 * (n / 4)});
    canvas.SetClip({0, 0, kWindowW, kWindowH});

    // The level box with its three buttons, the progress bar and the status bar.
    Panel(canvas, {482, 80, 140, 210}, ToPixel(clMoneyGreen), 2, true);
    for (int top : {86, 156, 224}) SpeedButton(canvas, scene, {488, top, 127, 60});
    Panel(canvas, {488, 320, 129, 14}, kFace, 1, false);
    Panel(canvas, {0, 547, kWindowW, 19}, kFace, 0, true);
    const int panels[][2] = {{0, 50}, {50, 80}, {130, 80}, {210, 80}, {290, 342}};
    for (const auto& [left, width] : panels) Panel(canvas, {left, 549, width - 2, 17}, kFace, 1, false);
    canvas.DrawText({4, 551}, "  L. Quendt", {}, ToPixel(clWindowText));
    canvas.DrawText({294, 551}, " Software f\xC3\xBCr Vorschulkinder", {}, ToPixel(clWindowText));
}

void BM_FullWindowRepaint(benchmark::State& state) {
    const Scene scene;
    Canvas canvas(kWindowW, kWindowH);
    PaintWindow(canvas, scene);  // the first paint works out the runs and glyphs once
    for (auto _ : state) {
        PaintWindow(canvas, scene);
        benchmark::DoNotOptimize(canvas.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullWindowRepaint)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

void BM_CellRepaint(benchmark::State& state) {
    const Scene scene;
    Canvas canvas(kWindowW, kWindowH);
    const Point at{136, 197};
    for (auto _ : state) {
        canvas.SetClip({at.x, at.y, 106, 106});
        Cell(canvas, scene, 5, at);
        benchmark::DoNotOptimize(canvas.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CellRepaint)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_KeyedPicture(benchmark::State& state) {
    const Bitmap picture = HiddenPicture(3);
    Canvas canvas(kWindowW, kWindowH);
    for (auto _ : state) {
        canvas.DrawBitmap(picture, {39, 100, 400, 400}, true);
        benchmark::DoNotOptimize(canvas.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeyedPicture)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_StretchedKeyedDisc(benchmark::State& state) {
    const Bitmap disc = Disc();
    Canvas canvas(kWindowW, kWindowH);
    for (auto _ : state) {
        canvas.DrawBitmap(disc, {42, 100, 410, 397}, true);
        benchmark::DoNotOptimize(canvas.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchedKeyedDisc)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_Label(benchmark::State& state) {
    Canvas canvas(kWindowW, kWindowH);
    for (auto _ : state) {
        canvas.DrawText({16, 20}, "Das Programm kann nicht genutzt werden.", {Typeface::MSSansSerif, 13, true},
                        ToPixel(clYellow));
        benchmark::DoNotOptimize(canvas.Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Label)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// A part of the frame, smoothly scaled onto a screen whose height is the argument: 768
// (1366 x 768) or 1080 (1920 x 1080).
void BM_Smooth(benchmark::State& state, Rect part) {
    const Scene scene;
    Canvas canvas(kWindowW, kWindowH);
    PaintWindow(canvas, scene);
    const Viewport view{static_cast<int>(state.range(0)), {0, 0}, kWindowH};
    const Rect shown = view.ToWindow(part);
    Bitmap out;
    for (auto _ : state) {
        DrawSmooth(canvas, view, shown, out);
        benchmark::DoNotOptimize(out.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_Smooth, full_screen, Rect{0, 0, kWindowW, kWindowH})
    ->Arg(768)->Arg(1080)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
// One cell and the pixels round it, as a slide step shows them.
BENCHMARK_CAPTURE(BM_Smooth, one_cell, Rect{135, 196, 108, 108})
    ->Arg(768)->Arg(1080)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace kw

BENCHMARK_MAIN();
