// Start: a new arrangement of the cells, the hidden picture, the first question.
#include "game/start.h"

#include <cstdlib>

#include "app/form1.h"
#include "app/texts.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/game_state.h"
#include "game/levels.h"
#include "game/rules/arrangement.h"
#include "game/rules/level.h"
#include "game/rules/questions.h"
#include "game/rules/random.h"
#include "game/rules/sounds.h"
#include "toolkit/application.h"

namespace {

// Start shows pressed a moment after its click before anything moves.
constexpr unsigned kStartPressedMs = 700;
// The jingle goes on a while over the settled board before the first question.
constexpr unsigned kJingleAfterShuffleMs = 1400;
// A cell slides two pixels a step; every slot lies an even number of pixels from another.
constexpr int kSlideStep = 2;

struct Axis {
    int (kw::Control::*get)() const;
    void (kw::Control::*set)(int);
};
constexpr Axis kAcross{&kw::Control::Left, &kw::Control::SetLeft};
constexpr Axis kDown{&kw::Control::Top, &kw::Control::SetTop};

// One step of a slide: kSlideStep pixels along the main axis; the other axis goes along
// diagonally until it is within two pixels of its target, then snaps onto it.
void SlideStep(kw::Control* p, Axis main, int mainStep, Axis other, int otherStep, int otherTarget) {
    (p->*main.set)((p->*main.get)() + mainStep);
    PumpEvents();
    const int at = (p->*other.get)();
    if (std::abs(at - otherTarget) > kSlideStep) {
        (p->*other.set)(at + otherStep);
        PumpEvents();
    } else {
        (p->*other.set)(otherTarget);
    }
    p->Update();
}

}  // namespace

void TForm1::SpeedButton_StartClick(kw::Component*) {
    if (GameState.GameRunning) return;
    StopGameTimers();
    GameState.GameRunning = true;
    // No question is open until the first prompt: clicks meanwhile are not judged.
    GameState.QuestionIndex = kQuestionsPerGame;
    GameState.PreviousScore = GameState.Score;
    GameState.Score = 0;
    Label_Punkte->SetCaption(PointsCaption(0));
    Label_Punkte->Update();
    PlayResourceSound(sounds::kClick);
    WaitMs(kStartPressedMs);
    SpeedButton_Start->SetDown(true);
    if (LevelOf(GameState.Level) != Level::Easy) SweepProgressBar();
    ProgressBar1->Update();
    SpeedButton1->SetDown(true);  // releases Start, which shows up again
    PlayResourceSound(sounds::kJingle);
    HideAllPictures();
    GameState.CellArrangement = ShuffleCells(true);
    WaitMs(kJingleAfterShuffleMs);
    // From here on nothing pumps: the first clock tick comes a whole second after this.
    Timer1->SetEnabled(true);
    ChooseRewardPicture();
    GameState.EvaluationBusy = false;
    GameState.QuestionIndex = 0;
    DrawQuestionOrder();
    AskCurrentQuestion();
    GameState.MissCount = 0;
    GameState.ClockSeconds = 0;
    GameState.ClockMinutes = 0;
    Label_Uhr->SetCaption("00:00");
    StartAnswerTime();
    GameState.AnswerTicks = 0;
    Timer_Blink->SetEnabled(true);
    GameState.BlinkTicks = 0;
}

Arrangement ShuffleCells(bool animated) {
    Randomize(kw::Application.GetClock().Now());
    const Arrangement arrangement = ArrangementFor(LevelOf(GameState.Level), Random);
    for (int s = 0; s < kCells; ++s) {
        const int panel = GameState.CellPanels[arrangement[s]];
        const SlotPosition home = HomePositions[s];
        if (animated) {
            SlideCellTo(panel, home.left, home.top);
        } else {
            kw::Control* p = CellPanel(arrangement[s]);
            p->SetTop(home.top);
            PumpEvents();
            p->SetLeft(home.left);
            PumpEvents();
        }
        // The face of the cell whose number is the slot's: over the sixteen steps, all of them.
        CellFace(s)->SetVisible(true);
    }
    return arrangement;
}

void SlideCellTo(int panel, int left, int top) {
    kw::Control* p = static_cast<kw::Control*>(Form1->Components(panel));
    p->SetVisible(true);
    const int x0 = p->Left(), y0 = p->Top();
    const int stepX = left > x0 ? kSlideStep : -kSlideStep, countX = std::abs(x0 - left) / kSlideStep;
    const int stepY = top > y0 ? kSlideStep : -kSlideStep, countY = std::abs(y0 - top) / kSlideStep;
    p->BringToFront();  // it passes over the other cells
    if (countX > countY)
        for (int i = 0; i < countX; ++i) SlideStep(p, kAcross, stepX, kDown, stepY, top);
    else
        for (int i = 0; i < countY; ++i) SlideStep(p, kDown, stepY, kAcross, stepX, left);
    p->BringToFront();
}

void AskCurrentQuestion() {
    if (!QuestionOpen()) return;
    PlayResourceSound(sounds::Prompt(GameState.QuestionOrder[GameState.QuestionIndex]));
}

void DrawQuestionOrder() {
    const Level level = LevelOf(GameState.Level);
    if (level != Level::Easy) Randomize(kw::Application.GetClock().Now());
    GameState.QuestionOrder = QuestionOrderFor(level, GameState.CellArrangement, Random);
}
