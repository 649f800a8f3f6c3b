// One switch: the scan's rows and cells at the adult's pace, the wait while the voice asks,
// the buttons between games, whole games on each level, and the longer answer time.
#include <iostream>

#include "access_fixture.h"

using namespace kw;

namespace {

constexpr unsigned kPace = 1200;

class OneSwitch : public AccessTest {
protected:
    AccessSettings Way() const override { return {AccessMode::Switch, kPace, kDefaultDwellMs}; }
};

TEST_F(OneSwitch, BetweenGamesTheScanGoesOverTheButtonsFromStart) {
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    EXPECT_TRUE(Form1->Timer_Scan->Enabled());
    // The frame stands around Start.
    const Rect start = Form1->SpeedButton_Start->WindowRect();
    EXPECT_EQ(Form1->ShownMarks().FocusFrame(), start);
    EXPECT_EQ(backend.FramePixel(start.x + start.w / 2, start.y - 1), PixelRGB(0, 56, 200));
    const LitButton order[] = {LitButton::Easy, LitButton::Medium, LitButton::Hard, LitButton::Done, LitButton::Start};
    for (int i = 0; i < 5; ++i) {
        WaitUntil(Ms(kPace) * (i + 1) - Ms(60));
        EXPECT_NE(Form1->WaysIn.Lighted, LitOn(order[i])) << i;
        WaitUntil(Ms(kPace) * (i + 1) + Ms(60));
        EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(order[i])) << i;
    }
}

TEST_F(OneSwitch, TheScanWaitsWhileTheVoiceAsksThenStepsRowsAndCells) {
    Press(Key::Enter);  // Start is lit
    ASSERT_TRUE(GameState.GameRunning);
    ASSERT_TRUE(QuestionOpen());
    const Micros voiceEnds = Form1->Pacing.SoundEndsAt;
    ASSERT_GT(voiceEnds, clock.Now() + Ms(300));  // the number is being said
    Wait(2 * kLookMs);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    // The first row stays lit while the voice speaks and one whole step after it.
    WaitUntil(voiceEnds + Ms(kPace) - Ms(80));
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    const Micros firstStep = voiceEnds + Ms(kPace);
    for (int k = 1; k <= 4; ++k) {
        WaitUntil(firstStep + Ms(kPace) * (k - 1) + Ms(80));
        EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(k % 4)) << k;  // round again after the last
    }
    // A press opens the lit row; its cells light one by one, and past its end the rows again.
    Press(Key::Space);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitCell(0));
    for (const Lit next : {LitCell(1), LitCell(2), LitCell(3), LitRow(0), LitRow(1)}) {
        Wait(kPace);
        EXPECT_EQ(Form1->WaysIn.Lighted, next);
    }
    // The lit row's cells show their yellow faces, the others their orange ones (but the
    // wanted one, which the blink hint has taken over by now).
    for (int slot = 0; slot < 16; ++slot) {
        const int cell = GameState.CellArrangement[slot];
        if (cell != WantedCell()) EXPECT_EQ(CellFace(cell)->Visible(), slot / 4 != 1) << slot;
    }
}

TEST_F(OneSwitch, AfterEachAnswerTheScanBeginsAgainOnTheFirstRow) {
    Press(Key::Enter);
    ASSERT_TRUE(QuestionOpen());
    // A wrong cell first: the reproach, then the first row again.
    const int wanted = WantedCell();
    const int wrongSlot = (SlotOf(wanted) + 4) % 16;
    ASSERT_TRUE(WaitForLight(LitRow(wrongSlot / 4), RoundMs()));
    Press(Key::Space);
    ASSERT_TRUE(WaitForLight(LitCell(wrongSlot), RoundMs()));
    TakeSounds();
    Press(Key::Space);
    EXPECT_EQ(GameState.MissCount, 1);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    EXPECT_EQ(GameState.QuestionIndex, 0);
    // Then the right one; the next question begins on the first row still holding a cell.
    ScanToCell(wanted);
    EXPECT_EQ(GameState.QuestionIndex, 1);
    Wait(2 * kLookMs);
    EXPECT_EQ(Form1->WaysIn.Lighted.kind, Lit::Kind::Row);
}

TEST_F(OneSwitch, TouchingTheScreenAnywhereIsTheSwitch) {
    backend.ClickAt(Ms(10), {300, 556});  // on the status bar
    RunScript();
    EXPECT_TRUE(GameState.GameRunning);
    // Over the board the pointer lights nothing: the scan's light stays on the first row.
    Wait(2 * kLookMs);
    ASSERT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    const int below = GameState.CellArrangement[12];
    MoveOver(10, Centre(CellPanel(below)));
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    EXPECT_TRUE(CellFace(below)->Visible());
    EXPECT_EQ(GameState.QuestionIndex, 0);
}

struct LevelCase {
    int level;
    LitButton button;
    int score;
};

class ScannedGame : public OneSwitch, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ScannedGame, TheLevelStartAndEveryAnswerBySwitchEachForFullPoints) {
    const LevelCase c = GetParam();
    if (c.level != 0) ScanToButton(c.button);
    EXPECT_EQ(GameState.Level, c.level);
    ScanToButton(LitButton::Start);
    const Micros started = clock.Now();
    ASSERT_TRUE(GameState.GameRunning);
    while (GameState.GameRunning) {
        ScanToCell(WantedCell());
        if (HasFatalFailure()) return;
    }
    // Even the farthest cell, six steps and two presses away, came in time for full points.
    EXPECT_EQ(GameState.Score, c.score);
    EXPECT_EQ(GameState.QuestionIndex, 16);
    // The board clears; the scan goes back to the buttons, from Start.
    Wait(2 * kLookMs);
    EXPECT_EQ(Form1->WaysIn.Lighted, LitOn(LitButton::Start));
    std::cout << "a scanned game on level " << c.level << " took " << (clock.Now() - started) / 1000 << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(Levels, ScannedGame,
                         ::testing::Values(LevelCase{0, LitButton::Easy, 80}, LevelCase{1, LitButton::Medium, 96},
                                           LevelCase{2, LitButton::Hard, 112}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
