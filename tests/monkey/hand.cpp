#include "tests/monkey/hand.h"

#include <string>

#include "app/form1.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/questions.h"

namespace {

constexpr kw::Micros kMs = 1000;
// Up to 50 events a second: never two sooner than this after one another.
constexpr kw::Micros kShortestGap = 20 * kMs;

// How often the hand does what, out of the sum of the weights.
enum class Gesture { Wander, Sweep, Click, Hammer, Tap, Rest };
struct GestureWeight {
    Gesture gesture;
    int weight;
};
constexpr GestureWeight kGestures[] = {
    {Gesture::Wander, 15}, {Gesture::Sweep, 10}, {Gesture::Click, 45}, {Gesture::Hammer, 5}, {Gesture::Tap, 10}, {Gesture::Rest, 5},
};

enum class Aim { Cell, Level, Start, Frame, Board, Anywhere };
struct AimWeight {
    Aim aim;
    int weight;
};
constexpr AimWeight kAims[] = {
    {Aim::Cell, 40}, {Aim::Level, 12}, {Aim::Start, 8}, {Aim::Frame, 10}, {Aim::Board, 10}, {Aim::Anywhere, 20},
};

template <class Row, std::size_t N>
auto Pick(const Row (&rows)[N], int roll) {
    for (const Row& row : rows) {
        if (roll < row.weight) return row;
        roll -= row.weight;
    }
    return rows[N - 1];
}

template <class Row, std::size_t N>
int TotalWeight(const Row (&rows)[N]) {
    int sum = 0;
    for (const Row& row : rows) sum += row.weight;
    return sum;
}

}  // namespace

MonkeyHand::MonkeyHand(kw::ManualClock& clock, std::uint32_t seed, HandPlan plan)
    : clock_(clock), random_(seed), plan_(plan) {}

void MonkeyHand::OpenWindow(const std::string&, int width, int height, const kw::Bitmap*) {
    open_ = true;
    width_ = width;
    height_ = height;
    last_ = Now();
}

void MonkeyHand::CloseWindow() {
    open_ = false;
    planned_.clear();  // a closed window hears nothing more
}

void MonkeyHand::CheckTime() const {
    const kw::Micros limit = (plan_.quits ? plan_.quitAt : plan_.playFor) + plan_.mustEndWithin;
    if (Now() > limit)
        throw ProgramStuck("still running " + std::to_string((Now() - limit) / kMs) + " ms after it should have ended");
}

std::vector<kw::InputEvent> MonkeyHand::TakeInput() {
    if (onPump) onPump();
    CheckTime();
    std::vector<kw::InputEvent> due;
    for (;;) {
        if (planned_.empty() && open_ && stage_ != Stage::Closed) Plan();
        if (planned_.empty() || planned_.front().at > Now()) break;
        due.push_back(planned_.front().event);
        planned_.pop_front();
        ++sent_;
    }
    return due;
}

bool MonkeyHand::WaitInput(std::optional<kw::Micros> deadline) {
    CheckTime();
    if (planned_.empty() && open_ && stage_ != Stage::Closed) Plan();
    std::optional<kw::Micros> next = deadline;
    if (!planned_.empty()) next = next ? std::min(*next, planned_.front().at) : planned_.front().at;
    if (!next) throw ProgramStuck("waits for input that can never come");
    clock_.AdvanceTo(std::max(*next, Now()));
    return true;
}

kw::Micros MonkeyHand::Gap() {
    if (frantic_) return Between(kShortestGap, 30 * kMs);
    return Below(8) == 0 ? Between(kShortestGap, 600 * kMs) : Between(kShortestGap, 80 * kMs);
}

void MonkeyHand::Add(kw::Micros gap, Kind kind, kw::Point at) {
    last_ += gap;
    planned_.push_back({last_, {kind, at}});
}

void MonkeyHand::AddFinger(kw::Micros gap, kw::FingerEvent::Kind kind, std::int64_t finger, kw::Point at) {
    last_ += gap;
    const kw::FingerEvent f{kind, finger, (static_cast<float>(at.x) + 0.5f) / static_cast<float>(width_),
                            (static_cast<float>(at.y) + 0.5f) / static_cast<float>(height_)};
    std::vector<kw::InputEvent> out;
    touch_.Translate(f, width_, height_, kw::Viewport{1, {0, 0}}, out);
    for (const kw::InputEvent& e : out) planned_.push_back({last_, e});
}

void MonkeyHand::Plan() {
    last_ = std::max(last_, Now());
    if (stage_ == Stage::Playing && last_ >= (plan_.quits ? plan_.quitAt : plan_.playFor)) {
        if (plan_.quits && !plan_.byCloseButton) {
            Click(Inside(Form1->SpeedButton_Beenden), true);  // and the hand goes on until the window closes
            stage_ = Stage::Quitting;
        } else {
            Add(Gap(), Kind::Close, {});
            stage_ = Stage::Closed;
        }
        return;
    }
    // Now and then the hand goes wild for a while, as fast as it can, and calms down again.
    if (Below(40) == 0) frantic_ = !frantic_;
    const Gesture gesture = Pick(kGestures, Below(TotalWeight(kGestures))).gesture;
    if (frantic_ && gesture == Gesture::Rest) return Click(Target());
    switch (gesture) {
        case Gesture::Wander: return Wander();
        case Gesture::Sweep: return SweepOffTheBoard();
        case Gesture::Click: return Click(Target());
        case Gesture::Hammer: return Hammer(Target());
        case Gesture::Tap: return Tap(Target());
        case Gesture::Rest: return Rest();
    }
}

void MonkeyHand::Wander() {
    for (int n = 1 + Below(6); n > 0; --n) Add(Gap(), Kind::MouseMove, Anywhere());
}

// From a cell across the frame to somewhere outside the board, in a few moves.
void MonkeyHand::SweepOffTheBoard() {
    const kw::Point from = OnCell();
    const kw::Rect board = Form1->Panel2->WindowRect();
    kw::Point to;
    do to = Anywhere();
    while (board.Contains(to));
    const int steps = 3 + Below(6);
    for (int i = 0; i <= steps; ++i)
        Add(Between(kShortestGap, 60 * kMs), Kind::MouseMove,
            {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
}

// Press, hold a while, and let go: mostly where it pressed, sometimes (unless `firm`) after
// sliding off.
void MonkeyHand::Click(kw::Point at, bool firm) {
    Add(Gap(), Kind::MouseMove, at);
    Add(Gap(), Kind::MouseDown, at);
    kw::Point release = at;
    if (!firm && Below(7) == 0) {
        release = Target();
        Add(Gap(), Kind::MouseMove, release);
    }
    Add(frantic_ ? Gap() : Between(kShortestGap, 400 * kMs), Kind::MouseUp, release);
}

// The same place clicked again and again, as fast as a hand goes.
void MonkeyHand::Hammer(kw::Point at) {
    Add(Gap(), Kind::MouseMove, at);
    for (int n = 3 + Below(28); n > 0; --n) {
        Add(Between(kShortestGap, 60 * kMs), Kind::MouseDown, at);
        Add(Between(kShortestGap, 60 * kMs), Kind::MouseUp, at);
    }
}

// A finger on a touch screen; now and then a second one lands while the first is down.
void MonkeyHand::Tap(kw::Point at) {
    AddFinger(Gap(), kw::FingerEvent::Kind::Down, 1, at);
    if (Below(4) == 0) {
        const kw::Point other = Target();
        AddFinger(Gap(), kw::FingerEvent::Kind::Down, 2, other);
        AddFinger(Gap(), kw::FingerEvent::Kind::Up, 2, other);
    }
    AddFinger(Between(kShortestGap, 250 * kMs), kw::FingerEvent::Kind::Up, 1, at);
}

// Mostly a short pause; now and then long enough for the blink hint or a time-out.
void MonkeyHand::Rest() {
    const kw::Micros pause = Below(5) == 0 ? Between(4000 * kMs, 20000 * kMs) : Between(300 * kMs, 3000 * kMs);
    Add(pause, Kind::MouseMove, Anywhere());
}

// Anywhere in the window but on "Fertig" until it is time to quit.
kw::Point MonkeyHand::Anywhere() {
    kw::Point p;
    do p = {Below(width_), Below(height_)};
    while (stage_ == Stage::Playing && Form1->SpeedButton_Beenden->WindowRect().Contains(p));
    return p;
}

kw::Point MonkeyHand::Inside(const kw::Control* c) {
    const kw::Rect r = c->WindowRect().Intersect({0, 0, width_, height_});
    if (r.Empty()) return Anywhere();
    return {r.x + Below(r.w), r.y + Below(r.h)};
}

// A cell on the board; a third of the time the one the voice asks for.
kw::Point MonkeyHand::OnCell() {
    int cell = Below(16);
    if (QuestionOpen() && Below(3) == 0) cell = GameState.QuestionOrder[GameState.QuestionIndex];
    return Inside(CellPanel(cell));
}

// The orange rim of the board, around the sunken board itself.
kw::Point MonkeyHand::OnFrame() {
    const kw::Rect board = Form1->Panel1->WindowRect();
    kw::Point p;
    do p = Inside(Form1->Panel2);
    while (board.Contains(p));
    return p;
}

kw::Point MonkeyHand::Target() {
    kw::SpeedButton* levels[] = {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer};
    switch (Pick(kAims, Below(TotalWeight(kAims))).aim) {
        case Aim::Cell: return OnCell();
        case Aim::Level: return Inside(levels[Below(3)]);
        case Aim::Start: return Inside(Form1->SpeedButton_Start);
        case Aim::Frame: return OnFrame();
        case Aim::Board: return Inside(Form1->Panel1);
        case Aim::Anywhere: return Anywhere();
    }
    return Anywhere();
}
