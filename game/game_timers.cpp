// The game clock, the answer time and the blink hint.
#include <cstdio>

#include "app/form1.h"
#include "game/board.h"
#include "game/evaluate.h"
#include "game/game_state.h"
#include "game/rules/access.h"
#include "game/rules/level.h"
#include "game/rules/questions.h"

namespace {

// The clock stands at two minutes; the game goes on.
constexpr std::uint16_t kClockStopsAtMinutes = 2;
constexpr std::uint16_t kSecondsPerMinute = 60;
// A question left alone this many ticks of the answer time passes without points.
constexpr std::uint16_t kAnswerTimeTicks = 16;
constexpr unsigned kAnswerTickMs = 1000;

// The blink hint by level: how many ticks it stays quiet, and after which tick it stops
// by itself (0: it goes on until the answer). The hard level gives no hint.
struct BlinkRow {
    bool counts;
    std::uint16_t quietTicks;
    std::uint16_t stopsAfter;
};
constexpr BlinkRow kBlink[] = {
    /* Level::Easy */ {true, 17, 0},
    /* Level::Medium */ {true, 15, 23},
    /* Level::Hard */ {false, 0, 0},
};

}  // namespace

void TForm1::Timer1Timer(kw::Component*) {
    if (++GameState.ClockSeconds == kSecondsPerMinute) {
        ++GameState.ClockMinutes;
        GameState.ClockSeconds = 0;
    }
    char caption[16];
    std::snprintf(caption, sizeof caption, "%02u:%02u", GameState.ClockMinutes % 100u, GameState.ClockSeconds % 100u);
    Label_Uhr->SetCaption(caption);
    if (GameState.ClockMinutes == kClockStopsAtMinutes) Timer1->SetEnabled(false);
}

void TForm1::StartAnswerTime() {
    Timer_Next->SetInterval(kAnswerTickMs + AnswerGraceMs(CurrentAccess()));
    Timer_Next->SetEnabled(true);
}

void TForm1::Timer_NextTimer(kw::Component*) {
    Timer_Next->SetInterval(kAnswerTickMs);  // after a later first tick, a second each again
    if (++GameState.AnswerTicks < kAnswerTimeTicks) return;
    Timer_Next->SetEnabled(false);
    if (!QuestionOpen()) return;
    // The time-out is an answer like a click: clicks meanwhile wait for it.
    GameState.EvaluationBusy = true;
    EvaluateAnswer(GameState.QuestionOrder[GameState.QuestionIndex], false);
}

void TForm1::Timer_BlinkTimer(kw::Component*) {
    const BlinkRow& blink = kBlink[static_cast<int>(LevelOf(GameState.Level))];
    if (!blink.counts) return;
    if (++GameState.BlinkTicks <= blink.quietTicks || !QuestionOpen()) return;
    // Odd ticks show the yellow face, even ones the orange.
    CellFace(GameState.QuestionOrder[GameState.QuestionIndex])->SetVisible(GameState.BlinkTicks % 2 == 0);
    if (blink.stopsAfter != 0 && GameState.BlinkTicks > blink.stopsAfter) Timer_Blink->SetEnabled(false);
}

void TForm1::StopGameTimers() {
    Timer1->SetEnabled(false);
    Timer_Next->SetEnabled(false);
    Timer_Blink->SetEnabled(false);
}
