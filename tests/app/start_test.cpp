// Start: the sequence from the click to the first question, the question order, the
// shuffle and the slides of single cells.
#include <algorithm>
#include <set>

#include "game/start.h"
#include "game_fixture.h"

using namespace kw;

class StartTest : public GameTest {};

TEST_F(StartTest, TheSequenceEndsWithTheFirstQuestionAndTheTimersGoing) {
    GameState.Score = 42;  // the last game's points
    const Micros clicked = clock.Now();
    StartGame();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND16", "SOUND23", "SOUND0"}));
    // On the easy level the numbers come in order; 0.7 s of pause, the shuffle, 1.4 s more.
    for (int k = 0; k < 16; ++k) EXPECT_EQ(GameState.QuestionOrder[k], k);
    EXPECT_GT(clock.Now() - clicked, Ms(2100 + 2000));
    EXPECT_EQ(GameState.PreviousScore, 42);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(Form1->Label_Punkte->Caption(), "0 Punkte");
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "00:00");
    EXPECT_EQ(GameState.QuestionIndex, 0);
    EXPECT_EQ(GameState.MissCount, 0);
    EXPECT_FALSE(GameState.EvaluationBusy);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    EXPECT_TRUE(Form1->Timer_Next->Enabled());
    EXPECT_TRUE(Form1->Timer_Blink->Enabled());
    // The Start button shows up again; SpeedButton1 holds the group down.
    EXPECT_FALSE(Form1->SpeedButton_Start->Down());
    EXPECT_TRUE(Form1->SpeedButton1->Down());
    // Every cell stands on the slot the arrangement gives it, its orange face showing.
    for (int s = 0; s < 16; ++s) {
        Panel* p = CellPanel(GameState.CellArrangement[s]);
        EXPECT_TRUE(p->Visible());
        EXPECT_EQ(p->Left(), HomePositions[s].left);
        EXPECT_EQ(p->Top(), HomePositions[s].top);
        EXPECT_TRUE(CellFace(s)->Visible());
    }
    // The clock had already been started before the question: its first tick comes a
    // second after that, so it has not ticked yet, and then reads 00:01.
    Idle(1000);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "00:01");
}

TEST_F(StartTest, StartDuringAGameChangesNothing) {
    StartGame();
    AnswerRight();
    const auto score = GameState.Score;
    const auto arrangement = GameState.CellArrangement;
    const auto index = GameState.QuestionIndex;
    TakeSounds();
    ClickIn(300, Form1->SpeedButton_Start);
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(GameState.Score, score);
    EXPECT_EQ(GameState.CellArrangement, arrangement);
    EXPECT_EQ(GameState.QuestionIndex, index);
    EXPECT_TRUE(Form1->SpeedButton_Start->Down());  // the click put it down
}

TEST_F(StartTest, TheProgressBarSweepsOnlyOnTheHigherLevels) {
    Form1->ProgressBar1->SetVisible(false);
    StartGame();  // easy: left as it was
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    while (GameState.GameRunning) AnswerRight();

    GameState.Level = 1;  // as if chosen while the bar was hidden
    std::vector<int> positions;
    Form1->OnPaint = [&](Component*) { positions.push_back(Form1->ProgressBar1->Position()); };
    StartGame();
    EXPECT_TRUE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_EQ(*std::max_element(positions.begin(), positions.end()), 15);
}

TEST_F(StartTest, ClicksOnCellsBeforeTheFirstQuestionAreNotJudged) {
    // Before the first game a click only makes its sound.
    ClickIn(100, CellPanel(0));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SOUND21"});

    // During the Start sequence, the last game's questions are over and the new ones
    // not yet asked: the clicks are let go, without points, penalty or sound.
    PlayWholeGame();
    const auto sum = GameState.PointSum;
    TakeSounds();
    backend.ClickAt(clock.Now() + Ms(300), Centre(CellPanel(5)));  // in the pause after the click sound
    backend.ClickAt(clock.Now() + Ms(1500), Centre(CellPanel(0)));  // while the cells slide
    StartGame();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND16", "SOUND23", "SOUND0"}));
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(GameState.PointSum, sum);
    EXPECT_EQ(GameState.MissCount, 0);
    EXPECT_EQ(GameState.QuestionIndex, 0);
}

class QuestionOrderTest : public GameTest {};

TEST_F(QuestionOrderTest, RandomOrdersArePermutationsThatHardlyFollowTheBoard) {
    GameState.Level = 1;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandSeed(seed);
        for (int s = 0; s < 16; ++s) GameState.CellArrangement[s] = (s * 7 + static_cast<int>(seed)) % 16;
        DrawQuestionOrder();
        std::set<int> cells(GameState.QuestionOrder.begin(), GameState.QuestionOrder.end());
        ASSERT_EQ(cells.size(), 16u) << seed;
        ASSERT_EQ(*cells.rbegin(), 15);
        ASSERT_LE(CoincidenceCount(GameState.QuestionOrder, GameState.CellArrangement), 2) << seed;
    }
}

class ShuffleTest : public GameTest {};

TEST_F(ShuffleTest, OnTheEasyLevelFourteenOrFifteenStandsInTheMiddle) {
    std::set<int> centreCells, centreSlots;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        RandSeed(seed);
        const Arrangement a = ShuffleCells(false);
        std::set<int> cells(a.begin(), a.end());
        ASSERT_EQ(cells.size(), 16u);
        bool found = false;
        for (int slot : {5, 6, 9, 10}) {
            if (a[slot] != 14 && a[slot] != 15) continue;
            found = true;
            centreCells.insert(a[slot]);
            centreSlots.insert(slot);
        }
        ASSERT_TRUE(found) << seed;
        for (int s = 0; s < 16; ++s) {
            ASSERT_EQ(CellPanel(a[s])->Left(), HomePositions[s].left);
            ASSERT_EQ(CellPanel(a[s])->Top(), HomePositions[s].top);
        }
    }
    EXPECT_EQ(centreCells, (std::set<int>{14, 15}));
    EXPECT_EQ(centreSlots, (std::set<int>{5, 6, 9, 10}));
}

TEST_F(ShuffleTest, AReshuffleKeepsHiddenCellsHiddenAndShowsEveryFace) {
    GameState.Level = 1;
    CellPanel(3)->SetVisible(false);
    CellFace(7)->SetVisible(false);
    ShuffleCells(false);
    EXPECT_FALSE(CellPanel(3)->Visible());
    for (int cell = 0; cell < 16; ++cell) EXPECT_TRUE(CellFace(cell)->Visible()) << cell;
}

// The slides of one cell, watched at every paint.
struct SlideCase {
    const char* name;
    int fromSlot, toSlot;
    bool movesAcross, movesDown;
    int steps;
};

class Slide : public GameTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, MovesTwoPixelsAStepAndEndsExactlyHome) {
    const SlideCase c = GetParam();
    Panel* p = CellPanel(c.fromSlot);  // at start-up cell n stands on slot n
    p->SetVisible(false);
    std::vector<Point> seen;
    Form1->OnPaint = [&](Component*) { seen.push_back({p->Left(), p->Top()}); };
    const SlotPosition to = HomePositions[c.toSlot];
    SlideCellTo(GameState.CellPanels[c.fromSlot], to.left, to.top);

    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(Form1->Panel1->Children().back(), p);  // in front of the other cells
    EXPECT_EQ(p->Left(), to.left);
    EXPECT_EQ(p->Top(), to.top);
    Point last{HomePositions[c.fromSlot].left, HomePositions[c.fromSlot].top};
    int across = 0, down = 0;
    for (const Point& at : seen) {
        EXPECT_LE(std::abs(at.x - last.x), 2);
        EXPECT_LE(std::abs(at.y - last.y), 2);
        across += at.x != last.x;
        down += at.y != last.y;
        last = at;
    }
    EXPECT_EQ(across > 0, c.movesAcross);
    EXPECT_EQ(down > 0, c.movesDown);
    EXPECT_EQ(std::max(across, down), c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Slide,
    ::testing::Values(SlideCase{"WithinARow", 0, 2, true, false, 108},
                      SlideCase{"WithinAColumn", 13, 1, false, true, 162},
                      SlideCase{"EqualDistances", 15, 0, true, true, 162},  // diagonal throughout
                      SlideCase{"LongerAcross", 4, 11, true, true, 162},
                      SlideCase{"NoMove", 6, 6, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });
