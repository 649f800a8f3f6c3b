// Repainting the real window through the canvas: the whole window, and one cell.
#include <benchmark/benchmark.h>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "game/game_state.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

struct Window {
    kw::ManualClock clock;
    kw::HeadlessBackend backend{clock};
    Window(bool curtainsOpen) {
        GameState = TGameState{};
        MousePresentQuery = [] { return true; };
        kw::Application.Initialize(backend, clock);
        kw::Application.CreateForm(Form1);
        kw::Application.ShowMainForm();
        if (curtainsOpen) {
            Form1->Panel_Vor1->SetVisible(false);
            Form1->Panel_Vor2->SetVisible(false);
            Form1->Image_Zahlenfeld->SetVisible(false);
        }
        Form1->PaintPendingWithin(Form1->Bounds());
    }
    ~Window() { kw::Application.DestroyMainForm(); }
};

void FullWindowRepaint(benchmark::State& state) {
    Window window(state.range(0) != 0);
    for (auto _ : state) {
        Form1->InvalidateRect(Form1->Bounds());
        benchmark::DoNotOptimize(Form1->PaintPendingWithin(Form1->Bounds()));
    }
}
BENCHMARK(FullWindowRepaint)->Arg(0)->Arg(1)->ArgName("curtains_open")->Unit(benchmark::kMicrosecond);

void CellRepaint(benchmark::State& state) {
    Window window(true);
    kw::Panel* cell = Form1->Panel_Z[5];
    for (auto _ : state) {
        cell->Invalidate();
        benchmark::DoNotOptimize(Form1->PaintPendingWithin(cell->VisibleRect()));
    }
}
BENCHMARK(CellRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
