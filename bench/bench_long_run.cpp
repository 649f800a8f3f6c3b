// Resident memory over ten whole games in one process: a game must give back what it
// takes. The games run on the headless backend in virtual time, a child clicking every
// wanted cell half a second after its prompt, on the three levels in turn.
#include <cstdio>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "app/unit_sound.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/questions.h"
#include "media/audio_output.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

struct Child {
    kw::ManualClock clock;
    kw::HeadlessBackend backend{clock};

    void Run() {
        while (backend.Scheduled() > 0) {
            kw::Application.ProcessMessages();
            if (backend.Scheduled() > 0) kw::Application.WaitMessage();
        }
        kw::Application.ProcessMessages();
    }
    void Click(const kw::Control* c, kw::Micros afterUs) {
        const kw::Rect r = c->WindowRect();
        backend.ClickAt(clock.Now() + afterUs, {r.x + r.w / 2, r.y + r.h / 2});
        Run();
    }
    void PlayGame(int level) {
        kw::SpeedButton* levels[] = {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer};
        Click(levels[level], 0);
        Click(Form1->SpeedButton_Start, 0);
        while (GameState.GameRunning && QuestionOpen())
            Click(CellPanel(GameState.QuestionOrder[GameState.QuestionIndex]), 500'000);
    }
};

}  // namespace

int main() {
    Child child;
    kw::AudioOutput silence{kw::DeviceFormat{44100, 2}};
    UseSoundOutput(&silence);
    MousePresentQuery = [] { return true; };
    kw::Application.Initialize(child.backend, child.clock);
    kw::Application.CreateForm(Form1);
    kw::Application.ShowMainForm();
    kw::Application.ProcessMessages();  // the opening, in virtual time

    child.PlayGame(0);
    const long afterFirst = ResidentKb();
    for (int game = 2; game <= 10; ++game) child.PlayGame(game % 3);
    const long afterTenth = ResidentKb();
    std::printf("resident memory after game 1: %.1f MB, after game 10: %.1f MB (%+ld KB); point sum %d\n",
                static_cast<double>(afterFirst) / 1024, static_cast<double>(afterTenth) / 1024, afterTenth - afterFirst,
                GameState.PointSum);
    kw::Application.DestroyMainForm();
    UseSoundOutput(nullptr);
    return 0;
}
