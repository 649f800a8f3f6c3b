// The curtains: they part at the first paint, and "Fertig" closes them, counts four seconds
// on the clock and ends the program, also from inside the opening or a waiting handler.
#include <algorithm>

#include "game_fixture.h"
#include "watch.h"

using namespace kw;

namespace {

constexpr Rect kUpperClosed{28, 90, 430, 215};
constexpr Rect kLowerClosed{28, 304, 430, 215};
constexpr Rect kUpperOpen{28, 90, 430, 1};
constexpr Rect kLowerOpen{28, 518, 430, 1};
constexpr int kCurtainFoot = 519;  // the row below the lower curtain, which never moves
constexpr Micros kFarewellMs = 4600;

struct Curtains {
    Rect upper, lower;
    bool operator==(const Curtains&) const = default;
};

Curtains CurtainsNow() { return {Form1->Panel_Vor1->Bounds(), Form1->Panel_Vor2->Bounds()}; }

class CurtainsTest : public GameTest {
protected:
    // The program's main loop until the program ends; a close request `limitMs` from now
    // stops one that would never end by itself.
    void RunUntilTheProgramEnds(Micros limitMs = 60000) {
        backend.Schedule(clock.Now() + Ms(limitMs), {InputEvent::Kind::Close, {}});
        try {
            while (!Application.Terminated()) {
                Application.ProcessMessages();
                if (Application.Terminated() || !Application.WaitMessage()) break;
            }
        } catch (const WindowClosedByUser&) {
            ADD_FAILURE() << "the program did not end by itself";
        }
    }
    void ClickQuitAt(Micros atMs) { backend.ClickAt(Ms(atMs), Centre(Form1->SpeedButton_Beenden)); }
};

// A program just started: the window is shown and its first paint is still to come.
class OpeningTest : public CurtainsTest {
protected:
    void SetUp() override {
        CurtainsTest::SetUp();
        Build(MouseInstalled);
        Application.ShowMainForm();
        TakeSounds();
    }
};

}  // namespace

TEST_F(OpeningTest, TheCurtainsPartAfterTheGreetingAndLeaveTheBoardOpen) {
    std::vector<int> heightAtSound;
    ListenToSoundNames([&](std::string_view name) {
        sounds.emplace_back(name);
        heightAtSound.push_back(Form1->Panel_Vor2->Height());
    });
    Watch<Curtains> watch(CurtainsNow);
    Application.ProcessMessages();  // the first paint

    EXPECT_EQ(Form1->Panel_Vor1->Bounds(), kUpperOpen);
    EXPECT_EQ(Form1->Panel_Vor2->Bounds(), kLowerOpen);
    EXPECT_FALSE(Form1->Panel_Vor1->Visible());
    EXPECT_FALSE(Form1->Panel_Vor2->Visible());
    EXPECT_FALSE(Form1->Image_Zahlenfeld->Visible());
    EXPECT_EQ(Form1->ControlAt(Centre(Form1->Panel_Z[5]))->Name(), "Image_ZB05");  // the cells in home order
    // The swoosh right after the fortieth step of two pixels.
    EXPECT_EQ(sounds, std::vector<std::string>{"SOUND26"});
    EXPECT_EQ(heightAtSound, std::vector<int>{215 - 2 * 40});

    // Closed through the greeting; then the curtains part in the middle, equally high,
    // the top of the upper one and the foot of the lower one where they were.
    Micros firstMove = -1;
    for (const auto& [at, c] : watch.Seen()) {
        if (c == Curtains{kUpperClosed, kLowerClosed}) {
            ASSERT_EQ(firstMove, -1) << "closed again at " << at;
            continue;
        }
        if (firstMove < 0) firstMove = at;
        ASSERT_EQ(c.upper.h, c.lower.h) << at;
        ASSERT_EQ(c.upper.y, 90) << at;
        ASSERT_EQ(c.lower.y + c.lower.h, kCurtainFoot) << at;
    }
    EXPECT_GE(firstMove, Ms(2600));
    EXPECT_LE(firstMove, Ms(2600 + 100));
}

TEST_F(OpeningTest, LaterPaintsDoNotOpenAgain) {
    const InputEvent expose{InputEvent::Kind::Expose, {}};
    backend.Schedule(Ms(1000), expose);  // in the greeting
    backend.Schedule(Ms(3500), expose);  // while the curtains part
    backend.Schedule(Ms(8000), expose);
    RunScript();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SOUND26"});
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperOpen, kLowerOpen}));
    EXPECT_LT(clock.Now(), Ms(8000 + 100));  // the last paint did not wait for a greeting
}

TEST_F(OpeningTest, WithoutAPointingDeviceTheCurtainsStayClosed) {
    Build(NoMouse);
    Application.ShowMainForm();
    Idle(5000);
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperClosed, kLowerClosed}));
    EXPECT_TRUE(Form1->Panel_Vor1->Visible());
    EXPECT_TRUE(Form1->Panel_Vor2->Visible());
    EXPECT_TRUE(Form1->Image_Zahlenfeld->Visible());
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(OpeningTest, AClosingAfterTheOpeningEndsAtTheStartUpGeometryAndEndsTheProgram) {
    Watch<std::string> clockFace([] { return Form1->Label_Uhr->Caption(); });
    ClickQuitAt(6000);
    RunUntilTheProgramEnds();

    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND26", "SOUND17"}));
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperClosed, kLowerClosed}));
    EXPECT_TRUE(Form1->Panel_Vor1->Visible());
    EXPECT_TRUE(Form1->Panel_Vor2->Visible());
    std::vector<std::string> onTop = Stacking(Form1, true);
    EXPECT_EQ((std::vector<std::string>{onTop.end() - 2, onTop.end()}),
              (std::vector<std::string>{"Panel_Vor1", "Panel_Vor2"}));
    // "bis bald" above, the board picture behind the curtains.
    EXPECT_EQ(Form1->ControlAt({240, 200})->Name(), "Image_Nach_Oben");
    EXPECT_EQ(Form1->ControlAt({240, 420})->Name(), "Image_VorNach_unten");
    EXPECT_FALSE(Form1->Image_Vor_oben->Visible());
    EXPECT_TRUE(Form1->Image_Zahlenfeld->Visible());
    std::vector<Control*> board = Form1->Panel1->StackingOrder();
    EXPECT_EQ((*std::find_if(board.rbegin(), board.rend(), [](Control* c) { return !c->Windowed(); }))->Name(),
              "Image_Zahlenfeld");  // on top of the hidden pictures

    EXPECT_EQ(clockFace.Changes(), (std::vector<std::string>{"00:00", "00:01", "00:02", "00:03", "00:04"}));
    EXPECT_FALSE(Form1->Timer1->Enabled());
    EXPECT_FALSE(backend.WindowOpen());
    EXPECT_GE(clock.Now(), Ms(6000 + kFarewellMs));
    EXPECT_LE(clock.Now(), Ms(6000 + kFarewellMs + 20));
}

namespace {

struct QuitInOpeningCase {
    const char* name;
    Micros clickMs;
    int lowest, highest;  // where the curtains stand at the click
};

class QuitDuringTheOpening : public OpeningTest, public ::testing::WithParamInterface<QuitInOpeningCase> {};

}  // namespace

TEST_P(QuitDuringTheOpening, TheCurtainsGrowByTheirWholeWayAndTheOpeningStillFinishes) {
    const Micros clickMs = GetParam().clickMs;
    int heightAtClick = 0;
    ListenToSoundNames([&](std::string_view name) {
        sounds.emplace_back(name);
        if (name == "SOUND17") heightAtClick = Form1->Panel_Vor2->Height();
    });
    Watch<Curtains> watch(CurtainsNow);
    ClickQuitAt(clickMs);
    RunUntilTheProgramEnds();
    EXPECT_GE(heightAtClick, GetParam().lowest);
    EXPECT_LE(heightAtClick, GetParam().highest);

    // The closing grows both curtains by 214 pixels from where it found them: from closed,
    // the lower one then reaches up to the top of the upper one.
    Curtains tallest{};
    for (const auto& sight : watch.Seen())
        if (sight.what.lower.h > tallest.lower.h) tallest = sight.what;
    EXPECT_EQ(tallest.lower.h, heightAtClick + 214);
    EXPECT_EQ(tallest.upper.h, heightAtClick + 214);
    EXPECT_EQ(tallest.upper.y, 90);
    EXPECT_EQ(tallest.lower.y, kCurtainFoot - tallest.lower.h);

    // Only then did the rest of the opening run: its last step hid the curtains.
    std::vector<std::string> heard = TakeSounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "SOUND17"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "SOUND26"), 1);
    EXPECT_FALSE(Form1->Panel_Vor1->Visible());
    EXPECT_FALSE(Form1->Panel_Vor2->Visible());
    EXPECT_FALSE(Form1->Image_Zahlenfeld->Visible());
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperClosed, kLowerClosed}));
    EXPECT_FALSE(backend.WindowOpen());
    EXPECT_GE(clock.Now(), Ms(clickMs + kFarewellMs));
}

INSTANTIATE_TEST_SUITE_P(Curtains, QuitDuringTheOpening,
                         ::testing::Values(QuitInOpeningCase{"InTheGreeting", 1000, 215, 215},
                                           QuitInOpeningCase{"AfterTheSwoosh", 3800, 1, 215 - 2 * 41}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct SecondQuitCase {
    const char* name;
    Micros afterMs;
};

class SecondQuit : public CurtainsTest, public ::testing::WithParamInterface<SecondQuitCase> {};

}  // namespace

TEST_P(SecondQuit, IsRefused) {
    const Micros firstMs = clock.Now() / 1000 + 500;
    ClickQuitAt(firstMs);
    ClickQuitAt(firstMs + GetParam().afterMs);
    RunUntilTheProgramEnds();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SOUND17"});
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperClosed, kLowerClosed}));
    EXPECT_GE(clock.Now(), Ms(firstMs + kFarewellMs));
    EXPECT_LE(clock.Now(), Ms(firstMs + kFarewellMs + 20));
}

INSTANTIATE_TEST_SUITE_P(Curtains, SecondQuit,
                         ::testing::Values(SecondQuitCase{"BeforeTheCurtainsMove", 50},
                                           SecondQuitCase{"WhileTheyClose", 1000},
                                           SecondQuitCase{"InTheLastPause", 4300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurtainsTest, QuitAfterAGameWhoseClockStoppedAtTwoMinutesStillEndsOnTime) {
    StartGame();
    Idle(300000);  // every question passes unanswered; the clock stops at two minutes
    ASSERT_FALSE(GameState.GameRunning);
    ASSERT_EQ(Form1->Label_Uhr->Caption(), "02:00");
    TakeSounds();

    Watch<std::string> clockFace([] { return Form1->Label_Uhr->Caption(); });
    const Micros clickMs = clock.Now() / 1000 + 500;
    ClickQuitAt(clickMs);
    RunUntilTheProgramEnds();
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"SOUND17"});
    EXPECT_EQ(clockFace.Changes(), (std::vector<std::string>{"02:00", "00:01", "00:02", "00:03", "00:04"}));
    EXPECT_GE(clock.Now(), Ms(clickMs + kFarewellMs));
    EXPECT_LE(clock.Now(), Ms(clickMs + kFarewellMs + 20));
}

TEST_F(CurtainsTest, QuitDuringTheAnswerPauseEndsTheProgramAfterTheAnswerIsDone) {
    StartGame();
    TakeSounds();
    const int wanted = WantedCell();
    const Micros clickMs = clock.Now() / 1000 + 500;
    backend.ClickAt(Ms(clickMs), Centre(CellPanel(wanted)));
    ClickQuitAt(clickMs + 200);  // within the 430 ms after the praise
    RunUntilTheProgramEnds();
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", "SOUND17", Prompt(GameState.QuestionOrder[1])}));
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_FALSE(CellPanel(wanted)->Visible());
}

TEST_F(CurtainsTest, AGameThatEndsDuringTheFarewellStillLetsTheProgramEnd) {
    ChooseLevel(1);  // the found cells stay where the last one can be clicked
    StartGame();
    while (GameState.QuestionIndex < 15) AnswerRight();
    const Micros clickMs = clock.Now() / 1000 + 500;
    ClickQuitAt(clickMs);
    // The last answer while the curtains close; the end of the game stops the clock that
    // counts the farewell.
    backend.ClickAt(Ms(clickMs + 300), Centre(CellPanel(WantedCell())));
    RunUntilTheProgramEnds();
    EXPECT_EQ(GameState.QuestionIndex, 16);
    EXPECT_FALSE(GameState.GameRunning);
    EXPECT_EQ(CurtainsNow(), (Curtains{kUpperClosed, kLowerClosed}));
    EXPECT_LE(clock.Now(), Ms(clickMs + 2 * kFarewellMs));
}
