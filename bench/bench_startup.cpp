// From the start of the program to its first frame on the screen, with the pictures that frame
// shows decoded: what main does, timed once per process (the pictures are decoded once).
// Needs a display (DISPLAY, e.g. Xvfb); prints milliseconds.
#include <time.h>

#include <chrono>
#include <cstdio>

#include "app/form1.h"
#include "toolkit/application.h"
#include "platform/sdl_backend.h"
#include "watched_backend.h"

using Clock = std::chrono::steady_clock;

// The processor time the process has had so far, every thread together, in milliseconds: on a
// busy machine the wall clock also counts the time others had.
double ProcessorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

int main() {
    auto start = Clock::now();
    kw::SystemClock clock;
    kw::SdlBackend sdl(clock, "Kwendo");
    // The program stops at its first present.
    WatchedBackend backend(sdl);
    Clock::time_point shown{};
    double processor = 0;
    backend.afterPresent = [&] {
        if (shown != Clock::time_point{}) return;
        shown = Clock::now();
        processor = ProcessorMs();
        kw::Application.Terminate();
    };
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    kw::Application.CreateForm(Form1);
    kw::Application.Run();
    if (shown == Clock::time_point{}) {
        std::puts("no frame was shown");
        return 1;
    }
    std::printf("start to first frame: %.1f ms (processor %.1f ms)\n",
                std::chrono::duration<double, std::milli>(shown - start).count(), processor);
    kw::Application.DestroyMainForm();
    return 0;
}
