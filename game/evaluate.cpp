// A click on a cell, right or wrong, and what follows from it.
#include "game/evaluate.h"

#include <algorithm>
#include <string>

#include "app/form1.h"
#include "app/texts.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/questions.h"
#include "game/start.h"
#include "toolkit/application.h"

namespace {

constexpr kw::TColor kBadgeAtRest = 57825;

// Points for a right click by the ticks of the answer time; ten ticks or more give 1.
struct PointsRow {
    std::uint16_t upToTicks;
    std::uint16_t points;
    bool plusLevel;
};
constexpr PointsRow kPoints[] = {{1, 5, true}, {2, 4, true}, {4, 3, true}, {6, 2, true}, {9, 2, false}};
constexpr std::uint16_t kSlowPoints = 1;

std::uint16_t PointsFor(std::uint16_t ticks, std::uint16_t level) {
    for (const PointsRow& row : kPoints)
        if (ticks <= row.upToTicks) return static_cast<std::uint16_t>(row.points + (row.plusLevel ? level : 0));
    return kSlowPoints;
}

// The reproach by misses on this question (1 or 2, 3 or more) and the toggle before it.
struct Reproach {
    const char* sound;
    bool missesStartAgain;
};
constexpr Reproach kReproaches[2][2] = {
    {{"SOUND22", false}, {"SOUND25", false}},
    {{"SOUND18", true}, {"SOUND25", true}},
};

// A game won with 36 points or more earns the praise, otherwise the encouragement.
constexpr std::int32_t kPraiseScore = 36;

void ShowScore() { Form1->Label_Punkte->SetCaption(PointsCaption(GameState.Score)); }

void FlashBadge(kw::TColor colour) {
    Form1->Shape_Punkte->SetBrushColor(colour);
    Form1->Shape_Punkte->Update();
}

// On the hard level the cell now lying where the pointer last lit one is lit again.
void LightCellUnderPointer() {
    for (int i = 0; i < 16; ++i) {
        kw::Panel* panel = CellPanel(i);
        if (panel->Left() != GameState.HoverLeft || panel->Top() != GameState.HoverTop) continue;
        for (int j = 0; j < 16; ++j) {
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
    Form1->Timer1->SetEnabled(false);
    Form1->Timer_Next->SetEnabled(false);
    Form1->Timer_Blink->SetEnabled(false);
    PlayResourceSound(GameState.Score >= kPraiseScore ? "SOUND19" : "SOUND20");
    // The board clears cell by cell; a new game begun meanwhile keeps its cells.
    for (int cell = 0; cell < 16; ++cell) {
        WaitMs(50);
        if (GameState.GameRunning) return;
        CellPanel(cell)->SetVisible(false);
    }
}

void RightAnswer(std::uint16_t cell, bool clicked) {
    TForm1& f = *Form1;
    if (GameState.Level == 0) f.Timer_Blink->SetEnabled(false);
    f.Timer_Next->SetEnabled(false);
    const std::uint16_t points = clicked ? PointsFor(GameState.AnswerTicks, GameState.Level) : 0;
    GameState.Score += points;
    ShowScore();
    f.Label_Punkte->Update();
    GameState.PointSum += points;
    f.Label_Pointsum->SetCaption(std::to_string(GameState.PointSum));
    f.Label_Pointsum->Update();
    FlashBadge(kw::clYellow);
    f.Timer_Blink->SetEnabled(true);
    GameState.BlinkTicks = 0;
    GameState.MissCount = 0;
    ++GameState.QuestionIndex;
    if (GameState.QuestionIndex < kQuestionsPerGame) f.ProgressBar1->SetPosition(GameState.QuestionIndex);
    f.ProgressBar1->Update();
    PlayResourceSound("SOUND27");
    WaitMs(430);
    FlashBadge(kBadgeAtRest);
    if (GameState.Level > 0) CellFace(cell)->SetVisible(false);
    StartAnswerTime();
    GameState.AnswerTicks = 0;
    if (GameState.Level == 0) {
        CellPanel(cell)->SetVisible(false);  // the hidden picture shows through
    } else if (GameState.Level == 2) {
        WaitMs(750);
        ShuffleCells(false);
        LightCellUnderPointer();
    }
    if (GameState.QuestionIndex == kQuestionsPerGame)
        EndGame();
    else
        AskCurrentQuestion();
}

void WrongAnswer() {
    FlashBadge(kw::clRed);
    ++GameState.MissCount;
    if (GameState.Score > 0) {
        GameState.Score = std::max(GameState.Score - 3, 1);
        ShowScore();  // shown with the next paint, during the pause
    }
    const Reproach& reproach = kReproaches[GameState.MissCount >= 3][GameState.WrongSoundToggle != 0];
    PlayResourceSound(reproach.sound);
    GameState.WrongSoundToggle = GameState.WrongSoundToggle == 0 ? 1 : 0;
    if (reproach.missesStartAgain) GameState.MissCount = 1;
    WaitMs(300);
    FlashBadge(kBadgeAtRest);
}

}  // namespace

void TForm1::Image_ZA00Click(kw::Component* Sender) {
    if (!GameState.GameRunning) {
        PlayResourceSound("SOUND21");
        return;
    }
    // During an answer, and before the first question of a game is asked, clicks wait.
    if (GameState.EvaluationBusy || !QuestionOpen()) return;
    GameState.EvaluationBusy = true;
    EvaluateAnswer(static_cast<std::uint16_t>(Sender->Tag()), true);
}

void EvaluateAnswer(std::uint16_t cell, bool clicked) {
    if (cell < 16 && QuestionOpen()) {
        CellFace(cell)->SetVisible(true);
        if (cell == GameState.QuestionOrder[GameState.QuestionIndex])
            RightAnswer(cell, clicked);
        else
            WrongAnswer();
    }
    GameState.EvaluationBusy = false;
}
