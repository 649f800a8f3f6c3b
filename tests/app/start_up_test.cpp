// Start-up: FormCreate's start state, the first show, and the no-mouse warning.
#include <set>

#include "form_fixture.h"

using namespace kw;

// Checks the form as its fixture leaves it after FormCreate, then what the first show and clicks
// on the warnings change. Most tests read GameState and the controls straight away; those about
// showing call ShowMainForm first, and the no-mouse case must rebuild the form before that.
// Stacking lists controls from back to front, so its last entry is the one on top.
class StartUpTest : public FormTest {};

TEST_F(StartUpTest, TheStartStateOfTheGame) {
    EXPECT_TRUE(GameState.FirstShowPending);
    EXPECT_FALSE(GameState.GameRunning);
    EXPECT_FALSE(GameState.Quitting);
    EXPECT_TRUE(GameState.SoundEnabled);
    EXPECT_EQ(GameState.WrongSoundToggle, 0);
    EXPECT_FALSE(GameState.PointerLeftBoard);
    EXPECT_EQ(GameState.Level, 0);
    EXPECT_EQ(GameState.QuestionIndex, 0);
    EXPECT_EQ(GameState.Score, 0);
    // Slot s holds cell s until a shuffle, so slot and cell numbers are interchangeable here.
    for (int s = 0; s < 16; ++s) EXPECT_EQ(GameState.CellArrangement[s], s);
    EXPECT_EQ(Form1->StatusBar1->PanelText(0), " 2.17");
    EXPECT_EQ(Form1->StatusBar1->PanelText(2), " 22.07.2010");
}

TEST_F(StartUpTest, TheGameTimersAreOffAndTheDelayTimerAsBuilt) {
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(Form1->Timer_Next->Enabled());
    EXPECT_FALSE(Form1->Timer_Blink->Enabled());
    EXPECT_TRUE(Form1->DelayTimer1->Enabled());
    EXPECT_EQ(Form1->DelayTimer1->Interval(), 1000u);
}

// Each Build makes a fresh start with its own draw. A fixed picture would leave one number in the
// set, while thirty draws from eleven pictures should easily give more than five.
TEST_F(StartUpTest, ThePictureOfTheFirstGameIsOneOfTheFirstEleven) {
    std::set<int> seen;
    for (int run = 0; run < 30; ++run) {
        Build(MouseInstalled);
        ASSERT_GE(GameState.PictureNumber, 1);
        ASSERT_LE(GameState.PictureNumber, 11);
        seen.insert(GameState.PictureNumber);
    }
    EXPECT_GT(seen.size(), 5u);  // a new draw at each start
}

TEST_F(StartUpTest, TheClosedCurtainsCoverTheBoardTheLowerOneOnTop) {
    EXPECT_EQ(Form1->Panel_Vor1->Bounds(), (Rect{28, 90, 430, 215}));
    // The lower curtain starts at 90 + 215 - 1 = 304, so the two overlap by one pixel row and
    // leave no gap.
    EXPECT_EQ(Form1->Panel_Vor2->Bounds(), (Rect{28, 304, 430, 215}));
    EXPECT_TRUE(Form1->Image_Vor_oben->Visible());
    EXPECT_FALSE(Form1->Image_Nach_Oben->Visible());
    EXPECT_EQ(Stacking(Form1, true),
              (std::vector<std::string>{"Panel_NoMouseWarning", "Panel_NoSoundWarning", "Panel2", "Panel3",
                                        "StatusBar1", "ProgressBar1", "Panel_Vor1", "Panel_Vor2"}));
    // Image_Zahlenfeld tops the picture layer, yet every cell lies above it.
    std::vector<std::string> board = Stacking(Form1->Panel1, false);
    // Entries 0 to 13 are the picture layer and the cells start at 14; a cell slipping below would
    // be covered by the picture.
    EXPECT_EQ(board[13], "Image_Zahlenfeld");
    EXPECT_EQ(board[14], "Panel_Z00");
    EXPECT_EQ(Form1->Panel1->ControlAt({100, 100})->Name(), "Image_ZB00");
}

// Panel_Vor1 is first given a wrong place and size, so the result can only come from Panel2: 40 +
// 12 = 52 across and 50 + 14 = 64 down, with the lower curtain at 64 + 214 = 278.
TEST_F(StartUpTest, TheCurtainsArePlacedFromTheBoardFrameWhereverItStands) {
    Form1->Panel2->SetBounds({40, 50, 455, 457});
    Form1->Panel_Vor1->SetBounds({0, 0, 10, 10});
    Form1->FormCreate(Form1);
    EXPECT_EQ(Form1->Panel_Vor1->Bounds(), (Rect{52, 64, 430, 215}));
    EXPECT_EQ(Form1->Panel_Vor2->Bounds(), (Rect{52, 278, 430, 215}));
}

// CellPanels and CellFaceImages hold indexes into the form's component list, not pointers, so each
// must lead back to the very same object.
TEST_F(StartUpTest, RegisterCellsFindsEveryCellByItsName) {
    for (int n = 0; n < 16; ++n) {
        Component* panel = Form1->Components(GameState.CellPanels[n]);
        Component* face = Form1->Components(GameState.CellFaceImages[n]);
        EXPECT_EQ(panel, Form1->Panel_Z[n]);
        EXPECT_EQ(face, Form1->Image_ZB[n]);
    }
    EXPECT_EQ(Form1->Components(GameState.CellPanels[7])->Name(), "Panel_Z07");
    EXPECT_EQ(Form1->Components(GameState.CellFaceImages[15])->Name(), "Image_ZB15");
}

TEST_F(StartUpTest, WithAMouseTheFirstShowLeavesTheOpeningToTheFirstPaint) {
    Application.ShowMainForm();
    EXPECT_TRUE(GameState.FirstShowPending);
    EXPECT_EQ(Stacking(Form1, true).back(), "Panel_Vor2");
    EXPECT_TRUE(backend.WindowOpen());
    EXPECT_EQ(backend.Caption(), "  Fimbo findet Zahlen mit Kwendo");
    EXPECT_EQ(backend.IconShown().width, 32);  // the board icon in the title bar
    EXPECT_EQ(backend.IconShown().height, 32);
}

TEST_F(StartUpTest, WithoutAMouseTheWarningCoversTheCurtainsUntilClicked) {
    Build(NoMouse);
    Application.ShowMainForm();
    // Unlike the start with a mouse, this show itself clears the flag.
    EXPECT_FALSE(GameState.FirstShowPending);
    EXPECT_EQ(Stacking(Form1, true).back(), "Panel_NoMouseWarning");
    Application.ProcessMessages();
    // The red warning is what shows in the middle of the board.
    EXPECT_EQ(backend.FramePixel(100, 300), PixelRGB(255, 0, 0));

    // The point lies in the upper curtain, which covers rows 90 to 304, so once the warning is
    // gone a hit there finds Image_Vor_oben.
    backend.ClickAt(clock.Now(), {100, 300});
    Application.ProcessMessages();
    EXPECT_EQ(Stacking(Form1, true).front(), "Panel_NoMouseWarning");
    EXPECT_EQ(Stacking(Form1, true).back(), "Panel_Vor2");  // the curtains remain closed
    EXPECT_NE(backend.FramePixel(100, 300), PixelRGB(255, 0, 0));
    EXPECT_EQ(Form1->ControlAt({100, 300})->Name(), "Image_Vor_oben");
}

TEST_F(StartUpTest, TheSoundWarningGoesBackBehindTheBoardWhenClicked) {
    // It starts second from the back, so it is raised first; the click must then send it behind
    // even Panel_NoMouseWarning.
    Form1->Panel_NoSoundWarning->BringToFront();
    Form1->Panel_NoSoundWarningClick(Form1->Panel_NoSoundWarning);
    EXPECT_EQ(Stacking(Form1, true).front(), "Panel_NoSoundWarning");
}
