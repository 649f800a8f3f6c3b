// Processor time while the game waits 5 s with no input (the pump must block, never
// spin), in the real window. Needs a display (DISPLAY, e.g. Xvfb); prints a percentage.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/form1.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/game_state.h"
#include "toolkit/application.h"
#include "platform/sdl_backend.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
    kw::SystemClock clock;
    kw::SdlBackend backend(clock, "Kwendo");
    kw::Application.Initialize(backend, clock);
    kw::Application.CreateForm(Form1);
    kw::Application.ShowMainForm();
    kw::Application.ProcessMessages();
    PlayResourceSound("SOUND21");  // the audio device is open, as in a game
    WaitMs(500);

    auto wallStart = std::chrono::steady_clock::now();
    double cpuStart = CpuSeconds();
    WaitMs(5000);
    double cpu = CpuSeconds() - cpuStart;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("5 s wait: %.2f s on the clock, %.3f s of processor time = %.2f %% of one core\n", wall, cpu,
                100.0 * cpu / wall);
    kw::Application.DestroyMainForm();
    return 0;
}
