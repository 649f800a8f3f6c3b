// A thousand whole games in one process, in virtual time on the headless backend: a game
// must give back what it takes. A child clicks the wanted cell half a second after its
// prompt, misses once a game, and now and then lets a question run out; the levels take
// turns. Resident memory and open descriptors after the last game must be those after the
// tenth: within 1 MB, and not one descriptor more.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "app/unit_sound.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/questions.h"
#include "media/audio_output.h"
#include "media/pictures.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

constexpr int kGames = 1000;
constexpr long kMemoryAllowanceKb = 1024;

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

long OpenDescriptors() {
    long n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n - 1;  // the listing's own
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
    void Wait(kw::Micros us) {
        backend.MoveTo(clock.Now() + us, {-1, -1});
        Run();
    }
    void PlayGame(int game) {
        kw::SpeedButton* levels[] = {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer};
        Click(levels[game % 3], 0);
        Click(Form1->SpeedButton_Start, 0);
        while (GameState.GameRunning && QuestionOpen()) {
            const int wanted = GameState.QuestionOrder[GameState.QuestionIndex];
            if (GameState.QuestionIndex == 3) Click(CellPanel((wanted + 1) % 16), 400'000);
            if (GameState.QuestionIndex == 7 && game % 7 == 0)
                Wait(17'000'000);  // the time-out answers it
            else
                Click(CellPanel(wanted), 500'000);
        }
        Wait(2'000'000);  // the board clears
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
    // Pictures are decoded when first shown, and a hidden picture may first be drawn after the
    // tenth game: all of them now, so that what the games keep is all that grows.
    while (kw::DecodeOnePictureAhead()) {
    }

    long memory[3] = {}, descriptors[3] = {};
    for (int game = 1; game <= kGames; ++game) {
        child.PlayGame(game);
        const int at = game == 1 ? 0 : game == 10 ? 1 : game == kGames ? 2 : -1;
        if (at < 0) continue;
        memory[at] = ResidentKb();
        descriptors[at] = OpenDescriptors();
    }
    const long grew = memory[2] - memory[1];
    std::printf("resident memory after game 1: %.1f MB, 10: %.1f MB, %d: %.1f MB (%+ld KB since the tenth); "
                "open descriptors %ld, %ld, %ld; %.1f virtual hours, point sum %d\n",
                static_cast<double>(memory[0]) / 1024, static_cast<double>(memory[1]) / 1024, kGames,
                static_cast<double>(memory[2]) / 1024, grew, descriptors[0], descriptors[1], descriptors[2],
                static_cast<double>(child.clock.Now()) / 3.6e9, GameState.PointSum);
    kw::Application.DestroyMainForm();
    UseSoundOutput(nullptr);
    if (grew > kMemoryAllowanceKb || descriptors[2] > descriptors[1]) {
        std::printf("the games keep what they take\n");
        return 1;
    }
    return 0;
}
