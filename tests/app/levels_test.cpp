// The level buttons and the choice of the hidden picture.
#include <set>

#include "game/levels.h"
#include "game_fixture.h"

using namespace kw;

class LevelsTest : public GameTest {
protected:
    // The shown hidden pictures, by name.
    std::set<std::string> ShownPictures() const {
        std::set<std::string> names;
        for (Control* c : Form1->Panel1->Children())
            if (!c->Windowed() && c->Visible() && c != Form1->Image_Zahlenfeld) names.insert(c->Name());
        return names;
    }
};

TEST_F(LevelsTest, TheButtonsSetTheLevelWithTheirSoundAndTheSweepOfTheBar) {
    std::vector<int> positions;
    Form1->OnPaint = [&](Component*) {
        if (positions.empty() || positions.back() != Form1->ProgressBar1->Position())
            positions.push_back(Form1->ProgressBar1->Position());
    };
    ChooseLevel(2);
    EXPECT_EQ(GameState.Level, 2);
    EXPECT_TRUE(Form1->SpeedButton_schwer->Down());
    EXPECT_FALSE(Form1->SpeedButton_leicht->Down());
    EXPECT_TRUE(Form1->ProgressBar1->Visible());
    std::vector<int> sweep;
    for (int p = 0; p <= 15; ++p) sweep.push_back(p);
    for (int p = 14; p >= 0; --p) sweep.push_back(p);
    EXPECT_EQ(positions, sweep);

    positions.clear();
    ChooseLevel(2);  // the button already down: the sound and the sweep again
    EXPECT_EQ(positions, sweep);
    EXPECT_TRUE(Form1->SpeedButton_schwer->Down());

    ChooseLevel(0);
    EXPECT_EQ(GameState.Level, 0);
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND16", "SOUND16", "SOUND16"}));
}

TEST_F(LevelsTest, ALevelChangeNeverEndsOrRestartsAGame) {
    StartGame();
    AnswerRight();
    const auto arrangement = GameState.CellArrangement;
    TakeSounds();
    ChooseLevel(1);
    EXPECT_TRUE(GameState.GameRunning);
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(GameState.CellArrangement, arrangement);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SOUND16"});
    // The easy button hides the bar while the game goes on setting its position.
    ChooseLevel(0);
    AnswerRight();
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(Form1->ProgressBar1->Position(), 2);
}

TEST_F(LevelsTest, HideAllPicturesHidesEveryHiddenPicture) {
    EXPECT_EQ(ShownPictures().size(), 11u);  // as built
    HideAllPictures();
    EXPECT_TRUE(ShownPictures().empty());
}

// Which picture the next game hides, by the last game's picture, points and level.
struct PictureCase {
    const char* name;
    int previousPicture, previousScore, lastLevel, level;
    int picture;  // 0: drawn
};

class PictureChoice : public LevelsTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureChoice, FollowsTheRulesInTheirPrecedence) {
    const PictureCase c = GetParam();
    const char* names[] = {"Image_Apfel",  "Image_Ente",  "Image_Frosch", "Image_Haase", "Image_Kaktus",
                           "Image_Lamm",   "Image_LBallons", "Image_Pferd", "Image_Rind",  "Image_Schwan",
                           "Image_Torte",  "Image_Wagen", "Image_Scheibe"};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RandSeed(seed);
        GameState.PictureNumber = static_cast<std::uint16_t>(c.previousPicture);
        GameState.PreviousScore = c.previousScore;
        GameState.LastGameLevel = static_cast<std::uint16_t>(c.lastLevel);
        GameState.Level = static_cast<std::uint16_t>(c.level);
        HideAllPictures();
        ChooseRewardPicture();
        const int got = GameState.PictureNumber;
        EXPECT_EQ(ShownPictures(), std::set<std::string>{names[got - 1]});
        if (c.picture != 0) {
            ASSERT_EQ(got, c.picture) << seed;
            continue;
        }
        ASSERT_GE(got, 1);
        ASSERT_LE(got, 12);
        if (c.level == 0) ASSERT_NE(got, c.previousPicture) << seed;
        if (c.level > 0) ASSERT_NE(got, 2) << "the duck is for the easy level";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureChoice,
    ::testing::Values(PictureCase{"AfterTheDiscComeTheBalloons", 13, 95, 2, 2, 7},
                      PictureCase{"AfterTheDiscEvenAPerfectEasyGame", 13, 80, 0, 0, 7},
                      PictureCase{"APerfectEasyGameEarnsTheCake", 5, 80, 0, 0, 11},
                      PictureCase{"TheCakeAgainAfterTheCake", 11, 80, 0, 1, 11},
                      PictureCase{"EightyOnTheMiddleLevelIsDrawn", 5, 80, 1, 1, 0},
                      PictureCase{"MoreThanNinetyEarnsTheDisc", 5, 91, 2, 1, 13},
                      PictureCase{"NinetyIsDrawn", 5, 90, 2, 2, 0},
                      PictureCase{"DrawnOnTheEasyLevel", 4, 30, 0, 0, 0},
                      PictureCase{"DrawnOnTheHardLevel", 4, 30, 2, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelsTest, TheDrawsCoverThePicturesOfEachLevel) {
    std::set<int> easy, middle;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RandSeed(seed);
        GameState.PictureNumber = 1;
        GameState.Level = 0;
        ChooseRewardPicture();
        easy.insert(GameState.PictureNumber);
        GameState.PictureNumber = 1;
        GameState.Level = 1;
        ChooseRewardPicture();
        middle.insert(GameState.PictureNumber);
    }
    EXPECT_EQ(easy, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(middle, (std::set<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(LevelsTest, TheFirstGameHidesAnotherPictureThanTheOneDrawnAtStartUp) {
    const int atStartUp = GameState.PictureNumber;
    StartGame();
    EXPECT_NE(GameState.PictureNumber, atStartUp);
    EXPECT_EQ(ShownPictures().size(), 1u);
}
