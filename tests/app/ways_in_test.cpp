// The keyboard, two switches and the resting pointer; the answer time each way in is given;
// a start without a mouse.
#include "access_fixture.h"

using namespace kw;

namespace {

// One of the ways in, chosen for the test.
class WayInTest : public AccessTest, public ::testing::WithParamInterface<AccessMode> {
protected:
    AccessSettings Way() const override { return {GetParam(), kDefaultScanMs, kDefaultDwellMs}; }
    bool Scanning() const { return GetParam() == AccessMode::Switch || GetParam() == AccessMode::TwoSwitches; }
    // Start as this way in does: the switch on the lit Start, else the mouse.
    void StartByWay() {
        if (Scanning())
            Press(Key::Enter);
        else
            StartGame();
        ASSERT_TRUE(QuestionOpen());
    }
};

std::string ModeName(const ::testing::TestParamInfo<AccessMode>& info) {
    const char* names[] = {"Mouse", "Switch", "TwoSwitches", "Dwell"};
    return names[static_cast<int>(info.param)];
}

// The answer time begins to count later by a scan's round (8 × 1200 ms) or two rests (2 ×
// 1000 ms); a question left alone passes that much later; the mouse keeps its 16 seconds.
TEST_P(WayInTest, AQuestionLeftAlonePassesAfterTheStretchedTime) {
    const unsigned grace = AnswerGraceMs(Way());
    const unsigned expected[] = {0, 9600, 9600, 2000};
    EXPECT_EQ(grace, expected[static_cast<int>(GetParam())]);
    StartByWay();
    const Micros began = clock.Now();
    WaitUntil(began + Ms(16000 + grace) - Ms(100));
    EXPECT_EQ(GameState.QuestionIndex, 0);
    EXPECT_EQ(GameState.AnswerTicks, 15);
    WaitUntil(began + Ms(16000 + grace) + Ms(100));
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(GameState.Score, 0);
    // The next question has the stretched time again.
    WaitUntil(began + Ms(2 * (16000 + grace)) - Ms(100));
    EXPECT_EQ(GameState.QuestionIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, WayInTest,
                         ::testing::Values(AccessMode::Mouse, AccessMode::Switch, AccessMode::TwoSwitches,
                                           AccessMode::Dwell),
                         ModeName);

// The points fall with the time as with the mouse, two seconds later for a resting pointer.
struct PointsCase {
    AccessMode mode;
    Micros answerAfterMs;
    int points;
};

class PointsByTime : public AccessTest, public ::testing::WithParamInterface<PointsCase> {
protected:
    AccessSettings Way() const override { return {GetParam().mode, kDefaultScanMs, kDefaultDwellMs}; }
};

TEST_P(PointsByTime, OnTheEasyLevel) {
    StartGame();
    AnswerRight(GetParam().answerAfterMs);
    EXPECT_EQ(GameState.Score, GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(MouseAndDwell, PointsByTime,
                         ::testing::Values(PointsCase{AccessMode::Mouse, 1500, 5}, PointsCase{AccessMode::Mouse, 3500, 3},
                                           PointsCase{AccessMode::Mouse, 12500, 1},
                                           PointsCase{AccessMode::Dwell, 1500, 5}, PointsCase{AccessMode::Dwell, 3500, 5},
                                           PointsCase{AccessMode::Dwell, 4500, 4}, PointsCase{AccessMode::Dwell, 11500, 2},
                                           PointsCase{AccessMode::Dwell, 14500, 1}));

class TwoSwitches : public AccessTest {
protected:
    AccessSettings Way() const override { return {AccessMode::TwoSwitches, kDefaultScanMs, kDefaultDwellMs}; }
};

TEST_F(TwoSwitches, SpaceLightsTheNextEnterChoosesNothingMovesByItself) {
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    Wait(10000);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    Press(Key::Space);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Easy));
    Press(Key::Space);
    Press(Key::Enter);  // the middle level
    EXPECT_EQ(GameState.Level, 1);
    for (int i = 0; i < 3; ++i) Press(Key::Space);  // hard, Fertig, Start
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    Press(Key::Enter);
    ASSERT_TRUE(QuestionOpen());
    Wait(2 * kLookMs);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    Wait(10000);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    // Down to the wanted cell's row, into it, along to the cell, and chosen.
    const int slot = SlotOf(WantedCell());
    for (int r = 0; r < slot / 4; ++r) Press(Key::Space);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(slot / 4));
    Press(Key::Enter);
    for (int c = 0; c < slot % 4; ++c) Press(Key::Space);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitCell(slot));
    EXPECT_FALSE(CellFace(WantedCell())->Visible());  // its yellow face
    Press(Key::Enter);
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_GT(GameState.Score, 0);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));  // the first row again
}

class Keyboard : public AccessTest {
protected:
    AccessSettings Way() const override { return {}; }  // the mouse's game, with keys beside it
    void ArrowsTo(int slot) {
        ASSERT_EQ(Form1->WaysIn.Lighted.kind, Lit::Kind::Cell);
        const int from = Form1->WaysIn.Lighted.index;
        const int across = slot % 4 - from % 4, down = slot / 4 - from / 4;
        for (int i = 0; i < std::abs(across); ++i) Press(across > 0 ? Key::Right : Key::Left);
        for (int i = 0; i < std::abs(down); ++i) Press(down > 0 ? Key::Down : Key::Up);
        ASSERT_EQ(Form1->WaysIn.Lighted, LitCell(slot));
    }
};

TEST_F(Keyboard, TabReachesStartTheLevelsFertigAndTheBoardInThatOrder) {
    EXPECT_EQ(Form1->WaysIn.Lighted, Lit{});
    EXPECT_FALSE(Form1->ShownMarks().FocusFrame());  // no frame until a key is used
    EXPECT_FALSE(Form1->Timer_Scan->Enabled());
    const std::pair<Lit, const Control*> stops[] = {
        {LitOn(LitButton::Start), Form1->SpeedButton_Start},   {LitOn(LitButton::Easy), Form1->SpeedButton_leicht},
        {LitOn(LitButton::Medium), Form1->SpeedButton_mittel}, {LitOn(LitButton::Hard), Form1->SpeedButton_schwer},
        {LitOn(LitButton::Done), Form1->SpeedButton_Beenden},  {LitCell(0), CellPanel(GameState.CellArrangement[0])},
    };
    for (const auto& [lit, control] : stops) {
        Press(Key::Tab);
        EXPECT_EQ(Form1->WaysIn.Lighted, lit);
        EXPECT_EQ(Form1->ShownMarks().FocusFrame(), control->WindowRect());
    }
    Press(Key::Tab);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    Press(Key::BackTab);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitCell(0));
}

TEST_F(Keyboard, LevelStartAndAnswersByArrowsAndEnter) {
    Press(Key::Enter);  // the first key shows where the light is: Start
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    EXPECT_FALSE(GameState.GameRunning);
    Press(Key::Tab);
    Press(Key::Tab);
    Press(Key::Space);
    EXPECT_EQ(GameState.Level, 1);
    EXPECT_TRUE(Form1->SpeedButton_mittel->Down());
    Press(Key::BackTab);
    Press(Key::BackTab);
    Press(Key::Enter);
    ASSERT_TRUE(GameState.GameRunning);
    ASSERT_TRUE(QuestionOpen());
    Press(Key::Down);  // onto the board
    EXPECT_EQ(Form1->WaysIn.Lighted, LitCell(0));
    TakeSounds();
    for (int answer = 0; answer < 3; ++answer) {
        const int cell = WantedCell();
        ArrowsTo(SlotOf(cell));
        // The lit cell shows its yellow face, inside the blue frame.
        EXPECT_FALSE(CellFace(cell)->Visible());
        const Rect r = CellPanel(cell)->WindowRect();
        EXPECT_EQ(backend.FramePixel(r.x + r.w / 2, r.y + 1), PixelRGB(0, 56, 200));
        Press(Key::Enter);
        EXPECT_EQ(GameState.QuestionIndex, answer + 1);
    }
    EXPECT_EQ(GameState.Score, 3 * 6);
    // A wrong cell by the keyboard is a wrong answer like a wrong click.
    const int wrongSlot = (SlotOf(WantedCell()) + 1) % 16;
    ArrowsTo(wrongSlot);
    Press(Key::Space);
    EXPECT_EQ(GameState.MissCount, 1);
    EXPECT_EQ(GameState.Score, 3 * 6 - 3);
}

TEST_F(Keyboard, TheMouseStillPlaysBesideIt) {
    Press(Key::Tab);
    StartGame();
    AnswerRight(500);
    EXPECT_EQ(GameState.Score, 5);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));  // the keyboard's light stays where it was
}

class RestingPointer : public AccessTest {
protected:
    AccessSettings Way() const override { return {AccessMode::Dwell, kDefaultScanMs, kDefaultDwellMs}; }
};

TEST_F(RestingPointer, ARestOnStartThenOnTheWantedCellChoosesThem) {
    MoveOver(0, Centre(Form1->SpeedButton_Start));
    Wait(500);
    ASSERT_TRUE(Form1->ShownMarks().Ring());
    EXPECT_NEAR(Form1->ShownMarks().Ring()->filled, 0.5, 0.05);
    EXPECT_FALSE(GameState.GameRunning);
    Wait(600);
    EXPECT_TRUE(GameState.GameRunning);
    ASSERT_TRUE(QuestionOpen());
    EXPECT_FALSE(Form1->ShownMarks().Ring());

    const Point cell = Centre(CellPanel(WantedCell()));
    MoveOver(0, cell);
    for (int i = 1; i <= 9; ++i) MoveOver(100, {cell.x + i % 3, cell.y - i % 2});  // a trembling gaze
    EXPECT_EQ(GameState.QuestionIndex, 0);
    Wait(150);
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(GameState.Score, 5);
}

TEST_F(RestingPointer, MovingAwayCancelsAndAChosenCellIsNotChosenTwice) {
    ChooseLevel(1);  // found cells stay on the board
    StartGame();
    const int first = WantedCell();
    MoveOver(0, Centre(CellPanel(first)));
    Wait(800);
    MoveOver(0, {Form1->Panel2->WindowRect().x + 3, 300});  // onto the board's frame
    EXPECT_FALSE(Form1->ShownMarks().Ring());
    Wait(1500);
    EXPECT_EQ(GameState.QuestionIndex, 0);
    // Back on the cell the rest begins anew and chooses it after a whole rest.
    MoveOver(0, Centre(CellPanel(first)));
    Wait(900);
    EXPECT_EQ(GameState.QuestionIndex, 0);
    Wait(200);
    EXPECT_EQ(GameState.QuestionIndex, 1);
    // Resting on, the found cell is not chosen again (it would be a wrong answer now).
    Wait(3000);
    EXPECT_EQ(GameState.MissCount, 0);
    // A click chooses as a rest would, and the rest after it does not choose again.
    ClickIn(0, CellPanel(WantedCell()));
    EXPECT_EQ(GameState.QuestionIndex, 2);
    Wait(3000);
    EXPECT_EQ(GameState.MissCount, 0);
}

// Without a mouse: a switch, two, or a resting pointer still play; the mouse's game warns.
class StartWithoutAMouse : public WayInTest {};

TEST_P(StartWithoutAMouse, OnlyTheMousesGameWarns) {
    Build(NoMouse);
    Application.ShowMainForm();
    const bool warned = Stacking(Form1, true).back() == "Panel_NoMouseWarning";
    EXPECT_EQ(warned, GetParam() == AccessMode::Mouse);
    EXPECT_EQ(GameState.FirstShowPending, GetParam() != AccessMode::Mouse);  // the curtains will open
}

INSTANTIATE_TEST_SUITE_P(Ways, StartWithoutAMouse,
                         ::testing::Values(AccessMode::Mouse, AccessMode::Switch, AccessMode::TwoSwitches,
                                           AccessMode::Dwell),
                         ModeName);

}  // namespace
