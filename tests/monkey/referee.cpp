#include "tests/monkey/referee.h"

#include <algorithm>

#include "app/form1.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/questions.h"
#include "toolkit/application.h"

namespace {

constexpr int kFirstHome = 4, kLastHome = 328, kSlotPitch = 108;

bool OnHome(int at) { return (at - kFirstHome) % kSlotPitch == 0; }
int SlotOf(const kw::Control* panel) {
    return (panel->Top() - kFirstHome) / kSlotPitch * 4 + (panel->Left() - kFirstHome) / kSlotPitch;
}

}  // namespace

template <class Handler>
Handler Referee::Around(Handler inner, const std::string& name) {
    if (!inner) return inner;
    return [this, inner, name](auto... args) {
        Enter(name);
        inner(args...);
        Leave();
    };
}

void Referee::Watch(TForm1& form) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        kw::Component* c = form.Components(i);
        if (auto* control = dynamic_cast<kw::Control*>(c)) {
            control->OnClick = Around(control->OnClick, c->Name() + " click");
            control->OnMouseMove = Around(control->OnMouseMove, c->Name() + " move");
        }
        if (auto* timer = dynamic_cast<kw::Timer*>(c)) timer->OnTimer = Around(timer->OnTimer, c->Name());
    }
    form.OnClick = Around(form.OnClick, "Form1 click");
    form.OnMouseMove = Around(form.OnMouseMove, "Form1 move");
    form.OnPaint = Around(form.OnPaint, "Form1 paint");
}

void Referee::Enter(const std::string& name) {
    ++handled_;
    running_.push_back(name);
    deepest_ = std::max(deepest_, Depth());
    if (Depth() > bound_) Broken("handlers run " + std::to_string(Depth()) + " deep");
}

void Referee::Leave() {
    running_.pop_back();
    Check();
    if (Depth() == 0) CheckAtRest();
}

void Referee::Check() {
    const TGameState& g = GameState;
    if (g.QuestionIndex > kQuestionsPerGame) Broken("QuestionIndex is " + std::to_string(g.QuestionIndex));
    if (g.Score < 0) Broken("Score is " + std::to_string(g.Score));
    if (g.PointSum < pointSum_)
        Broken("PointSum fell from " + std::to_string(pointSum_) + " to " + std::to_string(g.PointSum));
    pointSum_ = g.PointSum;
    if (Form1->Label_Pointsum->Caption() != std::to_string(g.PointSum))
        Broken("the sum shows " + Form1->Label_Pointsum->Caption() + " for " + std::to_string(g.PointSum));

    const kw::SpeedButton* levels[] = {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer};
    if (std::count_if(std::begin(levels), std::end(levels), [](auto* b) { return b->Down(); }) != 1)
        Broken("not exactly one level button is down");

    // Panels move two pixels at a time between home positions, one panel at a time.
    int offHome = 0;
    for (int cell = 0; cell < 16; ++cell) {
        const kw::Panel* p = CellPanel(cell);
        for (int at : {p->Left(), p->Top()})
            if (at < kFirstHome || at > kLastHome || (at - kFirstHome) % 2 != 0)
                Broken("cell " + std::to_string(cell) + " stands at " + std::to_string(p->Left()) + ", " +
                       std::to_string(p->Top()));
        if (!OnHome(p->Left()) || !OnHome(p->Top())) ++offHome;
    }
    if (offHome > 1) Broken(std::to_string(offHome) + " cells are between slots at once");

    if (g.GameRunning && !gameRunning_) ++started_;
    if (!g.GameRunning && gameRunning_ && g.QuestionIndex == kQuestionsPerGame) ++finished_;
    gameRunning_ = g.GameRunning;
}

void Referee::CheckAtRest() {
    unsigned slots = 0;
    for (int cell = 0; cell < 16; ++cell) {
        const kw::Panel* p = CellPanel(cell);
        if (!OnHome(p->Left()) || !OnHome(p->Top())) Broken("cell " + std::to_string(cell) + " rests between slots");
        slots |= 1u << SlotOf(p);
    }
    if (slots != 0xFFFF) Broken("two cells rest on one slot");
    // A game at rest waits for an answer that will come, by a click or by the time-out.
    if (GameState.GameRunning && !GameState.Quitting && (!QuestionOpen() || !Form1->Timer_Next->Enabled()))
        Broken("a game runs with no question open and its answer time stopped");
}

std::string Referee::Running() const {
    std::string chain;
    for (const std::string& name : running_) chain += (chain.empty() ? "" : " > ") + name;
    return chain;
}

void Referee::Broken(const std::string& rule) const {
    throw RuleBroken(rule + " at " + std::to_string(kw::Application.GetClock().Now() / 1000) +
                     " ms of virtual time, inside " + Running());
}
