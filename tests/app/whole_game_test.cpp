// Whole games as a child plays them, on each level: the points, the board, the picture and
// the sounds from Start to the cleared board.
#include "game_fixture.h"

using namespace kw;

namespace {

// Plays one faultless game per level, answering each question half a second after it opens, until
// GameState.GameRunning falls. The loop builds the expected sounds alongside the play, since each
// prompt depends on the cell wanted at that moment. Afterwards the score, labels, timers and board
// are checked in their final state.
struct LevelCase {
    int level;
    int perfectScore;
};

class WholeGame : public GameTest, public ::testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(WholeGame, PerfectPlayScoresByLevelAndUncoversThePicture) {
    const LevelCase c = GetParam();
    ChooseLevel(c.level);
    // Drops the sounds made so far, so that the list compared below begins with Start.
    TakeSounds();
    StartGame();
    std::vector<std::string> expected = {"SOUND16", "SOUND23", Prompt(WantedCell())};
    while (GameState.GameRunning) {
        AnswerRight(500);
        expected.push_back("SOUND27");
        // The last answer ends the game, so no prompt follows it.
        if (GameState.GameRunning) expected.push_back(Prompt(WantedCell()));
    }
    expected.push_back("SOUND19");
    EXPECT_EQ(TakeSounds(), expected);

    EXPECT_EQ(GameState.Score, c.perfectScore);
    EXPECT_EQ(GameState.PointSum, c.perfectScore);
    EXPECT_EQ(Form1->Label_Punkte->Caption(), std::to_string(c.perfectScore) + " Punkte");
    EXPECT_EQ(Form1->Label_Pointsum->Caption(), std::to_string(c.perfectScore));
    EXPECT_EQ(GameState.QuestionIndex, 16);
    EXPECT_EQ(Form1->ProgressBar1->Position(), 15);
    EXPECT_EQ(GameState.LastGameLevel, c.level);
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(Form1->Timer_Next->Enabled());
    EXPECT_FALSE(Form1->Timer_Blink->Enabled());
    for (int cell = 0; cell < 16; ++cell) EXPECT_FALSE(CellPanel(cell)->Visible()) << cell;
    int shown = 0;
    // Leaves out the number field image and the windowed children, so that what is counted is the
    // pictures.
    for (Control* c2 : Form1->Panel1->Children())
        if (c2 != Form1->Image_Zahlenfeld && !c2->Windowed() && c2->Visible()) ++shown;
    EXPECT_EQ(shown, 1);  // the one picture of this game, now whole
}

// Sixteen quick answers at 5, 6 or 7 points by level: 80, 96 and 112.
INSTANTIATE_TEST_SUITE_P(Levels, WholeGame, ::testing::Values(LevelCase{0, 80}, LevelCase{1, 96}, LevelCase{2, 112}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
