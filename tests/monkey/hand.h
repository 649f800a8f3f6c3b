#pragma once
// The monkey's hand: a backend without a screen whose pointer input is made up as virtual
// time goes by, up to 50 events a second. It wanders, sweeps from the cells across the
// frame, clicks cells (now and then the wanted one), the level buttons, Start, the frame
// and the background, holds the button down a while or lets go somewhere else, hammers one
// place, taps with one finger or two, and rests, sometimes long enough for a time-out.
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <stdexcept>

#include "toolkit/backend.h"
#include "toolkit/touch_pointer.h"

namespace kw {
class Control;
}

struct HandPlan {
    kw::Micros playFor = 0;  // then the window's close button ends the program
    // Quitting: the moment the hand clicks "Fertig" (or, with byCloseButton, the window's
    // close button), and how long after it the program must have ended.
    bool quits = false;
    kw::Micros quitAt = 0;
    bool byCloseButton = false;
    kw::Micros mustEndWithin = 0;
};

// The program went on past the time it had, or waited for input that could never come.
struct ProgramStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MonkeyHand final : public kw::Backend {
public:
    MonkeyHand(kw::ManualClock& clock, std::uint32_t seed, HandPlan plan);

    long EventsSent() const { return sent_; }
    bool WindowOpen() const { return open_; }
    // Called on every pass of the pump, nested or not, before input is taken.
    std::function<void()> onPump;

    void OpenWindow(const std::string&, int width, int height, const kw::Bitmap*) override;
    void CloseWindow() override;
    std::vector<kw::InputEvent> TakeInput() override;
    bool WaitInput(std::optional<kw::Micros> deadline) override;
    void Present(const kw::Canvas&, const kw::Rect&) override {}
    void SetCursor(kw::Cursor) override {}
    void SetTextInput(bool) override {}

private:
    struct Timed {
        kw::Micros at;
        kw::InputEvent event;
    };
    using Kind = kw::InputEvent::Kind;

    kw::Micros Now() const { return clock_.Now(); }
    void CheckTime() const;
    void Plan();  // the next gesture, after the last event planned
    void Add(kw::Micros gap, Kind kind, kw::Point at);
    void AddFinger(kw::Micros gap, kw::FingerEvent::Kind kind, std::int64_t finger, kw::Point at);
    kw::Micros Gap();

    void Wander();
    void SweepOffTheBoard();
    void Click(kw::Point at, bool firm = false);
    void Hammer(kw::Point at);
    void Tap(kw::Point at);
    void Rest();

    // Where to aim.
    kw::Point Anywhere();
    kw::Point Inside(const kw::Control* c);
    kw::Point OnCell();
    kw::Point OnFrame();
    kw::Point Target();
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    kw::Micros Between(kw::Micros lo, kw::Micros hi) {
        return std::uniform_int_distribution<kw::Micros>(lo, hi)(random_);
    }

    kw::ManualClock& clock_;
    std::mt19937 random_;
    HandPlan plan_;
    enum class Stage { Playing, Quitting, Closed };
    Stage stage_ = Stage::Playing;
    bool frantic_ = false;
    bool open_ = false;
    int width_ = 0, height_ = 0;
    std::deque<Timed> planned_;
    kw::Micros last_ = 0;  // the time of the last event planned
    long sent_ = 0;
    kw::TouchPointer touch_;
};
