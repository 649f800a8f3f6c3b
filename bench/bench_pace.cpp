// The pace of the step animations in the real window, in real time: the opening curtains,
// a cell's slide step and a whole shuffle (and the slowest frame of the opening and of the
// shuffle), the Start sequence up to the first question, the closing curtains; and the
// processor time they take, as a share of one core.
// Needs a display (DISPLAY, e.g. Xvfb); prints seconds, milliseconds and percentages.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/form1.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/start.h"
#include "toolkit/application.h"
#include "platform/sdl_backend.h"
#include "watched_backend.h"

namespace {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A moment of the run: when it came, and the processor time spent by then.
struct Mark {
    double wall = 0, cpu = 0;
    bool set = false;
    void Take() {
        if (set) return;
        wall = WallSeconds();
        cpu = CpuSeconds();
        set = true;
    }
};

struct Stretch {
    Mark from, to;
    double Seconds() const { return to.wall - from.wall; }
    double CpuShare() const { return 100.0 * (to.cpu - from.cpu) / Seconds(); }
};

// The longest a frame kept the screen waiting: from the moment watched from to the first frame,
// and from each frame to the next.
struct SlowestFrame {
    double last = 0, slowest = 0;
    void From() { last = WallSeconds(); }
    void Shown() {
        const double now = WallSeconds();
        slowest = std::max(slowest, now - last);
        last = now;
    }
};

// The slide steps a shuffle takes: each cell two pixels a step along its longer way.
int SlideSteps(const std::array<SlotPosition, 16>& before) {
    int steps = 0;
    for (int cell = 0; cell < 16; ++cell) {
        const kw::Panel* p = CellPanel(cell);
        steps += std::max(std::abs(p->Left() - before[cell].left), std::abs(p->Top() - before[cell].top)) / 2;
    }
    return steps;
}

void Report(const char* what, double value, const char* unit, const char* target) {
    std::printf("%-34s %8.3f %-2s  (target %s)\n", what, value, unit, target);
}

}  // namespace

int main() {
    kw::SystemClock clock;
    kw::SdlBackend sdl(clock, "Kwendo");
    if (!sdl.HasDisplay()) return 1;
    WatchedBackend backend(sdl);  // with a look at the curtains after every frame
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    kw::Application.CreateForm(Form1);
    sdl.SetSurround(Form1->Color());

    // The opening: from the first frame with the curtains moved to the one without them, and
    // the slowest frame between those two.
    Stretch opening;
    SlowestFrame openingFrame;
    backend.afterPresent = [&] {
        if (opening.from.set && !opening.to.set) openingFrame.Shown();
        if (Form1->Panel_Vor2->Top() != 304 && !opening.from.set) {
            opening.from.Take();
            openingFrame.From();
        }
        if (!Form1->Panel_Vor2->Visible()) opening.to.Take();
    };
    kw::Application.ShowMainForm();
    kw::Application.ProcessMessages();  // the first paint runs the opening
    kw::Application.ProcessMessages();  // and the frame after it
    backend.afterPresent = nullptr;
    if (!opening.to.set) {
        std::puts("the opening did not run (no pointing device?)");
        return 1;
    }

    // A whole shuffle on the open board, cell by cell.
    std::array<SlotPosition, 16> before{};
    for (int cell = 0; cell < 16; ++cell) before[cell] = {CellPanel(cell)->Left(), CellPanel(cell)->Top()};
    Stretch shuffle;
    SlowestFrame shuffleFrame;
    backend.afterPresent = [&] { shuffleFrame.Shown(); };
    shuffle.from.Take();
    shuffleFrame.From();
    ShuffleCells(true);
    shuffle.to.Take();
    backend.afterPresent = nullptr;
    const int steps = SlideSteps(before);

    // Start on the easy level, from the click to the first question.
    Stretch start;
    start.from.Take();
    Form1->SpeedButton_StartClick(Form1->SpeedButton_Start);
    start.to.Take();

    // "Fertig": its curtain steps, and the whole closing to the end of the program.
    Stretch curtains, closing;
    backend.afterPresent = [&] {
        if (Form1->Panel_Vor2->Height() > 1) curtains.from.Take();
        if (Form1->Panel_Vor2->Height() == 215) curtains.to.Take();
    };
    closing.from.Take();
    Form1->SpeedButton_BeendenClick(Form1->SpeedButton_Beenden);
    closing.to.Take();
    backend.afterPresent = nullptr;

    Report("opening, first step to last", opening.Seconds(), "s", "1.3 to 2.0");
    Report("opening, slowest frame", 1000.0 * openingFrame.slowest, "ms", "no slower than before");
    Report("slide step", 1000.0 * shuffle.Seconds() / steps, "ms", "about 2");
    Report("shuffle", shuffle.Seconds(), "s", "2.5 to 4");
    Report("shuffle, slowest frame", 1000.0 * shuffleFrame.slowest, "ms", "no slower than before");
    Report("Start to the first question", start.Seconds(), "s", "4 to 6");
    Report("closing curtains", curtains.Seconds(), "s", "about 1.6");
    Report("closing, click to the end", closing.Seconds(), "s", "about 4.6");
    Report("processor during the opening", opening.CpuShare(), "%", "under 30");
    Report("processor during the shuffle", shuffle.CpuShare(), "%", "under 30");
    Report("processor during the closing", closing.CpuShare(), "%", "under 30");
    kw::Application.DestroyMainForm();
    return 0;
}
