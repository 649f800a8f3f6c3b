// A click on a cell, right or wrong, and what follows from it.
#include "game/evaluate.h"

#include <string>

#include "app/colours.h"
#include "app/form1.h"
#include "app/texts.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/level.h"
#include "game/rules/questions.h"
#include "game/rules/scoring.h"
#include "game/rules/sounds.h"
#include "game/start.h"
#include "toolkit/application.h"

namespace {

// The badge shows a right answer's yellow while the ding plays.
constexpr unsigned kRightAnswerMs = 430;
// On the hard level the found cell shows lit a moment before the board moves.
constexpr unsigned kBeforeRearrangingMs = 750;
// The board clears one cell at a time at the end of a game.
constexpr unsigned kClearingStepMs = 50;
// The badge shows a wrong answer's red while the reproach begins.
constexpr unsigned kWrongAnswerMs = 300;

void ShowScore() { Form1->Label_Punkte->SetCaption(PointsCaption(GameState.Score)); }

void FlashBadge(kw::TColor colour) {
    Form1->Shape_Punkte->SetBrushColor(colour);
    Form1->Shape_Punkte->Update();
}

// On the hard level the cell now lying where the pointer last lit one is lit again.
void LightCellUnderPointer() {
    for (int i = 0; i < kCells; ++i) {
        kw::Panel* panel = CellPanel(i);
        if (panel->Left() != GameState.HoverLeft || panel->Top() != GameState.HoverTop) continue;
        for (int j = 0; j < kCells; ++j) {
            if (CellFace(j)->Tag() != panel->Tag()) continue;
            CellFace(j)->SetVisible(false);
            break;
        }
    }
}

void EndGame() {
    GameState.GameRunning = false;
    GameState.LastGameLevel = GameState.Level;
    kw::Screen.SetCursor(kw::Cursor::Arrow);
    Form1->StopGameTimers();
    PlayResourceSound(VerdictSound(GameState.Score));
    // The board clears cell by cell; a new game begun meanwhile keeps its cells.
    for (int cell = 0; cell < kCells; ++cell) {
        WaitMs(kClearingStepMs);
        if (GameState.GameRunning) return;
        CellPanel(cell)->SetVisible(false);
    }
}

void RightAnswer(std::uint16_t cell, bool clicked) {
    TForm1& f = *Form1;
    if (LevelOf(GameState.Level) == Level::Easy) f.Timer_Blink->SetEnabled(false);
    f.Timer_Next->SetEnabled(false);
    const std::uint16_t points = PointsForAnswer(GameState, clicked);
    GameState.Score += points;
    ShowScore();
    f.Label_Punkte->Update();
    GameState.PointSum += points;
    f.Label_Pointsum->SetCaption(std::to_string(GameState.PointSum));
    f.Label_Pointsum->Update();
    FlashBadge(colours::kBadgeRight);
    f.Timer_Blink->SetEnabled(true);
    GameState.BlinkTicks = 0;
    GameState.MissCount = 0;
    ++GameState.QuestionIndex;
    if (GameState.QuestionIndex < kQuestionsPerGame) f.ProgressBar1->SetPosition(GameState.QuestionIndex);
    f.ProgressBar1->Update();
    PlayResourceSound(sounds::kDing);
    WaitMs(kRightAnswerMs);
    FlashBadge(colours::kBadge);
    // Read after the pause: a level chosen meanwhile acts on this answer already.
    const Level level = LevelOf(GameState.Level);
    if (level != Level::Easy) CellFace(cell)->SetVisible(false);
    f.StartAnswerTime();
    GameState.AnswerTicks = 0;
    if (level == Level::Easy) {
        CellPanel(cell)->SetVisible(false);  // the hidden picture shows through
    } else if (level == Level::Hard) {
        WaitMs(kBeforeRearrangingMs);
        ShuffleCells(false);
        LightCellUnderPointer();
    }
    if (GameState.QuestionIndex == kQuestionsPerGame)
        EndGame();
    else
        AskCurrentQuestion();
}

void WrongAnswer() {
    FlashBadge(colours::kBadgeWrong);
    const bool scored = GameState.Score > 0;
    const std::string_view reproach = CountMiss(GameState);
    if (scored) ShowScore();  // shown with the next paint, during the pause
    PlayResourceSound(reproach);
    WaitMs(kWrongAnswerMs);
    FlashBadge(colours::kBadge);
}

}  // namespace

void TForm1::Image_ZA00Click(kw::Component* Sender) {
    if (!GameState.GameRunning) {
        PlayResourceSound(sounds::kIdleTap);
        return;
    }
    // During an answer, and before the first question of a game is asked, clicks wait.
    if (GameState.EvaluationBusy || !QuestionOpen()) return;
    GameState.EvaluationBusy = true;
    EvaluateAnswer(static_cast<std::uint16_t>(Sender->Tag()), true);
}

void EvaluateAnswer(std::uint16_t cell, bool clicked) {
    if (cell < kCells && QuestionOpen()) {
        CellFace(cell)->SetVisible(true);
        if (cell == GameState.QuestionOrder[GameState.QuestionIndex])
            RightAnswer(cell, clicked);
        else
            WrongAnswer();
    }
    GameState.EvaluationBusy = false;
}
