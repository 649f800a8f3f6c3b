// The monkey: hours of a careless hand at the game in virtual time, through the real window
// on a backend without a screen, with the referee checking the game after every event;
// then programs quit at random moments, each of which must end cleanly.
//   kwendo_monkey [--hours H] [--seed S] [--quits N]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "app/unit_sound.h"
#include "game/game_state.h"
#include "game/rules/random.h"
#include "media/audio_output.h"
#include "tests/monkey/hand.h"
#include "tests/monkey/referee.h"
#include "toolkit/application.h"

namespace {

constexpr kw::Micros kSecond = 1'000'000;
// Handlers that wait run inside one another, but each of them at most once: the opening,
// Start, a level button's sweep, "Fertig", an answer and a time-out inside it, the end of a
// game and a Start inside that, each kept out of itself by its flag. Only the frame's flash
// runs inside itself, once for each move onto the frame in its 100 ms, and so on top of each
// of the others. Sixteen is more than a hand at 50 events a second reached in hours of play.
constexpr int kNestingBound = 16;
// A program ends within this after it was told to, whatever ran meanwhile.
constexpr kw::Micros kQuitEndsWithin = 60 * kSecond;
// Quit moments are drawn from the first 40 s: the opening, a first game and its Start.
constexpr kw::Micros kQuitWithin = 40 * kSecond;

struct Options {
    double hours = 1;
    std::uint32_t seed = std::random_device{}();
    int quits = 20;
};

Options Parse(int argc, char* argv[]) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--hours") o.hours = std::stod(value);
        else if (name == "--seed") o.seed = static_cast<std::uint32_t>(std::stoul(value));
        else if (name == "--quits") o.quits = std::stoi(value);
        else {
            std::fprintf(stderr, "usage: kwendo_monkey [--hours H] [--seed S] [--quits N]\n");
            std::exit(2);
        }
    }
    return o;
}

// One start of the program, from a zero GameState to the end of Application.Run.
struct Program {
    kw::ManualClock clock;
    MonkeyHand hand;
    Referee referee{kNestingBound};

    Program(std::uint32_t seed, const HandPlan& plan) : hand(clock, seed, plan) {
        GameState = TGameState{};
        RandSeed(seed);
        kw::Application.Initialize(hand, clock);
        kw::Application.SetTitle("Kwendo");
        kw::Application.CreateForm(Form1);
        referee.Watch(*Form1);
        hand.onPump = [this] { referee.Check(); };
    }
    ~Program() {
        kw::Application.DestroyMainForm();
        Form1 = nullptr;
    }
    // Runs the program to its end; false (and why) when it did not end cleanly.
    bool Run(std::string& why) {
        try {
            kw::Application.Run();
        } catch (const RuleBroken& e) {
            why = e.what();
            return false;
        } catch (const std::exception& e) {
            why = e.what() + (" inside " + referee.Running());
            return false;
        }
        if (hand.WindowOpen() || !kw::Application.Terminated()) {
            why = "the program left its main loop with the window open";
            return false;
        }
        return true;
    }
};

int Fail(const char* run, std::uint32_t seed, const std::string& why) {
    std::fprintf(stderr, "monkey: %s with seed %u: %s\n", run, seed, why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options o = Parse(argc, argv);
    kw::AudioOutput silence{kw::DeviceFormat{44100, 2}};
    UseSoundOutput(&silence);
    MousePresentQuery = [] { return true; };
    std::string why;

    HandPlan play;
    play.playFor = static_cast<kw::Micros>(o.hours * 3600 * kSecond);
    play.mustEndWithin = kQuitEndsWithin;
    {
        Program program(o.seed, play);
        if (!program.Run(why)) return Fail("play", o.seed, why);
        std::printf("monkey: seed %u, %.2f virtual hours, %ld pointer events, %ld handler calls, "
                    "%d games started, %d finished, point sum %d; handlers nested at most %d deep (bound %d)\n",
                    o.seed, static_cast<double>(program.clock.Now()) / (3600.0 * kSecond), program.hand.EventsSent(),
                    program.referee.Handled(), program.referee.GamesStarted(), program.referee.GamesFinished(),
                    GameState.PointSum, program.referee.Deepest(), kNestingBound);
    }

    std::mt19937 moments(o.seed);
    kw::Micros longestEnd = 0;
    int deepest = 0;
    for (int run = 0; run < o.quits; ++run) {
        HandPlan quit;
        quit.quits = true;
        quit.byCloseButton = run % 3 == 2;
        // Every fourth quits during the opening or just after it.
        const kw::Micros within = run % 4 == 0 ? 6 * kSecond : kQuitWithin;
        quit.quitAt = std::uniform_int_distribution<kw::Micros>(0, within)(moments);
        quit.mustEndWithin = kQuitEndsWithin;
        const std::uint32_t seed = o.seed + 1 + static_cast<std::uint32_t>(run);
        Program program(seed, quit);
        if (!program.Run(why)) return Fail("quit", seed, why);
        if (!quit.byCloseButton && !GameState.Quitting) return Fail("quit", seed, "it ended without its farewell");
        longestEnd = std::max(longestEnd, program.clock.Now() - quit.quitAt);
        deepest = std::max(deepest, program.referee.Deepest());
    }
    std::printf("monkey: %d programs quit at random moments (a third by the window's close button) all ended, "
                "at most %.1f s after the quit; handlers nested at most %d deep\n",
                o.quits, static_cast<double>(longestEnd) / kSecond, deepest);
    UseSoundOutput(nullptr);
    return 0;
}
