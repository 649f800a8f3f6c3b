// Answers: points by speed and level, the time-out, misses and their reproaches, the end
// of a game, and what may happen while an answer is still being acknowledged.
#include <array>

#include "game_fixture.h"

using namespace kw;

class AnswerTest : public GameTest {};

// Points for a right click by the ticks of the answer time that have passed.
struct PointsCase {
    int level;
    Micros afterMs;
    int points;
};

class Points : public GameTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(Points, FallWithTheTicksAndRiseWithTheLevel) {
    const PointsCase c = GetParam();
    GameState.Level = static_cast<std::uint16_t>(c.level);
    StartGame();
    const int ticks = static_cast<int>(c.afterMs / 1000);
    AnswerRight(c.afterMs);
    EXPECT_EQ(GameState.Score, c.points) << ticks << " ticks";
    EXPECT_EQ(GameState.PointSum, c.points);
    EXPECT_EQ(GameState.QuestionIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Points,
    ::testing::Values(PointsCase{0, 500, 5}, PointsCase{0, 1500, 5}, PointsCase{0, 2500, 4}, PointsCase{0, 3500, 3},
                      PointsCase{0, 4500, 3}, PointsCase{0, 5500, 2}, PointsCase{0, 6500, 2}, PointsCase{0, 7500, 2},
                      PointsCase{0, 9500, 2}, PointsCase{0, 10500, 1}, PointsCase{0, 15500, 1},
                      PointsCase{1, 500, 6}, PointsCase{1, 2500, 5}, PointsCase{1, 6500, 3}, PointsCase{1, 7500, 2},
                      PointsCase{2, 1500, 7}, PointsCase{2, 4500, 5}, PointsCase{2, 5500, 4}, PointsCase{2, 8500, 2},
                      PointsCase{2, 12500, 1}));

TEST_F(AnswerTest, ARightAnswerFlashesTheBadgeYellowAndAsksTheNextNumber) {
    StartGame();
    TakeSounds();
    TColor during = 0;
    Form1->OnPaint = [&](Component*) {
        if (during == 0 && GameState.EvaluationBusy) during = Form1->Shape_Punkte->BrushColor();
    };
    ClickIn(500, CellPanel(0));
    EXPECT_EQ(during, clYellow);
    EXPECT_EQ(Form1->Shape_Punkte->BrushColor(), TColor{57825});
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", "SOUND1"}));
    EXPECT_EQ(Form1->ProgressBar1->Position(), 1);
    EXPECT_FALSE(CellPanel(0)->Visible());  // on the easy level the found cell leaves
}

TEST_F(AnswerTest, ATimeOutComesOnTheSixteenthTickAndScoresNothing) {
    StartGame();
    AnswerRight();  // a point to start from
    const auto score = GameState.Score;
    const int wanted = WantedCell();
    TakeSounds();
    // Wrong clicks in between do not give the question more time.
    AnswerWrong(4000);
    AnswerWrong(4000);
    Idle(15900 - 8000 - 600);  // less the two reproaches
    EXPECT_EQ(GameState.QuestionIndex, 1);
    Idle(200);
    EXPECT_EQ(GameState.QuestionIndex, 2);
    EXPECT_EQ(GameState.Score, std::max(score - 6, 1));
    EXPECT_FALSE(CellPanel(wanted)->Visible());  // passed, but gone like a found cell
    const auto heard = TakeSounds();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[2], "SOUND27");
    EXPECT_EQ(heard[3], Prompt(WantedCell()));
    EXPECT_EQ(Form1->ProgressBar1->Position(), 2);
}

// The reproaches of one question's misses, by the toggle at the first miss.
struct ReproachCase {
    int toggle;
    std::vector<std::string> sounds;
};

class Reproaches : public GameTest, public ::testing::WithParamInterface<ReproachCase> {};

TEST_P(Reproaches, AlternateAndGrowSternerAfterTheThirdMiss) {
    StartGame();
    GameState.WrongSoundToggle = static_cast<std::uint16_t>(GetParam().toggle);
    TakeSounds();
    for (std::size_t miss = 0; miss < GetParam().sounds.size(); ++miss) AnswerWrong(400);
    EXPECT_EQ(TakeSounds(), GetParam().sounds);
    EXPECT_EQ(GameState.QuestionIndex, 0);
    AnswerRight(100);
    EXPECT_EQ(GameState.MissCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Reproaches,
    ::testing::Values(ReproachCase{0, {"SOUND22", "SOUND25", "SOUND18", "SOUND25", "SOUND18", "SOUND25"}},
                      ReproachCase{1, {"SOUND25", "SOUND22", "SOUND25", "SOUND22", "SOUND25", "SOUND22"}}));

// A miss costs three points, but never the last one, and never the sum.
struct PenaltyCase {
    int before, after;
};

class Penalty : public GameTest, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(Penalty, CostsThreePointsButLeavesOneAndTheSum) {
    StartGame();
    GameState.Score = GetParam().before;
    GameState.PointSum = 50;
    const std::string caption = Form1->Label_Punkte->Caption();
    TColor during = 0;
    Form1->OnPaint = [&](Component*) {
        if (GameState.EvaluationBusy) during = Form1->Shape_Punkte->BrushColor();
    };
    AnswerWrong();
    EXPECT_EQ(during, clRed);
    EXPECT_EQ(Form1->Shape_Punkte->BrushColor(), TColor{57825});
    EXPECT_EQ(GameState.Score, GetParam().after);
    EXPECT_EQ(GameState.PointSum, 50);
    if (GetParam().before == 0)
        EXPECT_EQ(Form1->Label_Punkte->Caption(), caption);
    else
        EXPECT_EQ(Form1->Label_Punkte->Caption(), std::to_string(GetParam().after) + " Punkte");
}

INSTANTIATE_TEST_SUITE_P(Table, Penalty,
                         ::testing::Values(PenaltyCase{0, 0}, PenaltyCase{1, 1}, PenaltyCase{4, 1}, PenaltyCase{5, 2},
                                           PenaltyCase{20, 17}));

// The verdict after the sixteenth answer, on both sides of its bound.
class Verdict : public GameTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(Verdict, PraisesFromThirtySixPoints) {
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    GameState.Score = GetParam().first - 5;  // the last answer brings 5
    TakeSounds();
    AnswerRight();
    EXPECT_EQ(GameState.Score, GetParam().first);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", GetParam().second}));
    EXPECT_FALSE(GameState.GameRunning);
}

INSTANTIATE_TEST_SUITE_P(Table, Verdict,
                         ::testing::Values(std::pair{35, "SOUND20"}, std::pair{36, "SOUND19"}));

TEST_F(AnswerTest, OnTheMiddleLevelFoundCellsStayYellowAndAreWrongWhenClickedAgain) {
    GameState.Level = 1;
    StartGame();
    const int found = WantedCell();
    AnswerRight();
    EXPECT_TRUE(CellPanel(found)->Visible());
    EXPECT_FALSE(CellFace(found)->Visible());  // its highlight face shows
    TakeSounds();
    ClickIn(300, CellPanel(found));
    EXPECT_EQ(GameState.MissCount, 1);
    EXPECT_EQ(TakeSounds().size(), 1u);
}

TEST_F(AnswerTest, OnTheHardLevelTheBoardIsRearrangedAndTheCellUnderThePointerLit) {
    GameState.Level = 2;
    StartGame();
    const int wanted = WantedCell();
    const Point at = Centre(CellPanel(wanted));
    AnswerRight();
    // The answer lit the cell under the pointer; after the re-arrangement whatever cell lies
    // there now shows its yellow face, and only that one.
    EXPECT_EQ(GameState.HoverLeft + Form1->Panel1->WindowRect().x + 53, at.x);
    int lit = -1;
    for (int cell = 0; cell < 16; ++cell) {
        if (CellFace(cell)->Visible()) continue;
        EXPECT_EQ(lit, -1) << "two cells lit";
        lit = cell;
    }
    ASSERT_NE(lit, -1);
    EXPECT_EQ(CellPanel(lit)->Left(), GameState.HoverLeft);
    EXPECT_EQ(CellPanel(lit)->Top(), GameState.HoverTop);
    EXPECT_TRUE(CellPanel(wanted)->Visible());
    // The board was re-arranged, but CellArrangement still holds the Start shuffle.
    bool moved = false;
    for (int s = 0; s < 16; ++s)
        moved |= CellPanel(GameState.CellArrangement[s])->Left() != HomePositions[s].left ||
                 CellPanel(GameState.CellArrangement[s])->Top() != HomePositions[s].top;
    EXPECT_TRUE(moved);
}

TEST_F(AnswerTest, ALevelChangeDuringAGameTakesEffectAtTheNextStepThatReadsIt) {
    StartGame();
    AnswerRight();
    ChooseLevel(1);  // middle: 6 points for a quick answer, the cell stays
    const int wanted = WantedCell();
    AnswerRight(300);
    EXPECT_EQ(GameState.Score, 5 + 6);
    EXPECT_TRUE(CellPanel(wanted)->Visible());
    EXPECT_FALSE(CellFace(wanted)->Visible());
    EXPECT_TRUE(GameState.GameRunning);
}

TEST_F(AnswerTest, ClicksDuringTheAcknowledgementOfATimeOutWait) {
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    TakeSounds();
    const auto misses = GameState.MissCount;
    // The last question times out; during its ding the child clicks a cell.
    backend.ClickAt(clock.Now() + Ms(16000 + 200), Centre(CellPanel(WantedCell())));
    Idle(16000 + 1500);
    EXPECT_FALSE(GameState.GameRunning);
    EXPECT_EQ(GameState.QuestionIndex, 16);
    EXPECT_EQ(GameState.MissCount, misses);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", "SOUND19"}));
}

TEST_F(AnswerTest, ATimeOutDuringTheReproachIsJudgedInsideIt) {
    StartGame();
    const int wanted = WantedCell();
    TakeSounds();
    AnswerWrong(15900);  // the reproach's pause still runs when the answer time is up
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_FALSE(CellPanel(wanted)->Visible());
    EXPECT_FALSE(GameState.EvaluationBusy);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND22", "SOUND27", Prompt(WantedCell())}));
}

TEST_F(AnswerTest, AtTheEndTheBoardClearsCellByCell) {
    GameState.Level = 1;
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    std::vector<int> shown;
    Form1->OnPaint = [&](Component*) {
        int n = 0;
        for (int cell = 0; cell < 16; ++cell) n += CellPanel(cell)->Visible();
        if (shown.empty() || shown.back() != n) shown.push_back(n);
    };
    const Micros before = clock.Now();
    TakeSounds();
    // A click on a cell while the board clears only makes its sound.
    backend.ClickAt(clock.Now() + Ms(100 + 430 + 120), Centre(CellPanel(15)));
    AnswerRight(100);
    RunScript();
    EXPECT_EQ(shown.back(), 0);
    EXPECT_GE(shown.size(), 16u);  // one cell at a time
    EXPECT_GE(clock.Now() - before, Ms(100 + 430 + 16 * 50));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", "SOUND19", "SOUND21"}));
    EXPECT_EQ(Screen.Cursor(), Cursor::Arrow);
}

TEST_F(AnswerTest, StartDuringTheClearingKeepsTheNewGamesCells) {
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    // Start is pressed 200 ms into the clearing of the board.
    backend.ClickAt(clock.Now() + Ms(100 + 430 + 200), Centre(Form1->SpeedButton_Start));
    AnswerRight(100);
    RunScript();
    EXPECT_TRUE(GameState.GameRunning);
    for (int cell = 0; cell < 16; ++cell) EXPECT_TRUE(CellPanel(cell)->Visible()) << cell;
    Idle(2000);
    for (int cell = 0; cell < 16; ++cell) EXPECT_TRUE(CellPanel(cell)->Visible()) << cell;
}

TEST_F(AnswerTest, TheSumGrowsOverTheGames) {
    PlayWholeGame();
    PlayWholeGame(2500);  // 4 points an answer
    EXPECT_EQ(GameState.PreviousScore, 80);
    EXPECT_EQ(GameState.Score, 64);
    EXPECT_EQ(GameState.PointSum, 144);
    EXPECT_EQ(Form1->Label_Pointsum->Caption(), "144");
}

TEST_F(AnswerTest, ASecondClickDuringTheAcknowledgementOfAClickIsLetGoSilently) {
    StartGame();
    const int next = GameState.QuestionOrder[1];
    TakeSounds();
    // The next number's cell, clicked while the first answer's ding still sounds.
    const Micros now = clock.Now();
    backend.ClickAt(now + Ms(100), Centre(CellPanel(WantedCell())));
    backend.ClickAt(now + Ms(300), Centre(CellPanel(next)));
    RunScript();
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(GameState.Score, 5);
    EXPECT_EQ(GameState.MissCount, 0);
    EXPECT_TRUE(CellPanel(next)->Visible());
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", Prompt(next)}));
}

TEST_F(AnswerTest, OnTheHardLevelTheLastAnswerStillRearrangesTheBoardBeforeItClears) {
    GameState.Level = 2;
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    std::array<Point, 16> before;
    for (int cell = 0; cell < 16; ++cell) before[cell] = {CellPanel(cell)->Left(), CellPanel(cell)->Top()};
    Micros rearrangedAt = 0;
    bool rearrangedFirst = false;  // when the first cell left, the board had been rearranged
    bool cleared = false;
    Form1->OnPaint = [&](Component*) {
        int shown = 0;
        bool moved = false;
        for (int cell = 0; cell < 16; ++cell) {
            shown += CellPanel(cell)->Visible();
            moved |= CellPanel(cell)->Left() != before[cell].x || CellPanel(cell)->Top() != before[cell].y;
        }
        if (shown == 16 && moved && rearrangedAt == 0) rearrangedAt = clock.Now();
        if (shown < 16 && !cleared) {
            cleared = true;
            rearrangedFirst = rearrangedAt != 0;
        }
    };
    const Micros clicked = clock.Now() + Ms(100);
    AnswerRight(100);
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(rearrangedFirst);
    EXPECT_GE(rearrangedAt - clicked, Ms(430 + 750));
    EXPECT_FALSE(GameState.GameRunning);
    for (int cell = 0; cell < 16; ++cell) EXPECT_FALSE(CellPanel(cell)->Visible()) << cell;
}

TEST_F(AnswerTest, AfterAGameOnTheEasyLevelTheClearingStillTakesItsSixteenWaits) {
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    const Micros clicked = clock.Now() + Ms(100);
    AnswerRight(100);
    // Every cell had left with its answer; the clearing waits all the same.
    EXPECT_GE(clock.Now() - clicked, Ms(430 + 16 * 50));
    EXPECT_FALSE(GameState.GameRunning);
}
