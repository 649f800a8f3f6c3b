// The pointer over the board: the cell beneath it lights up, the frame flashes once when
// the pointer leaves the cells, and the cursor tells the board from the window.
#include <algorithm>
#include <optional>
#include <utility>

#include "game/levels.h"
#include "game_fixture.h"
#include "watch.h"

using namespace kw;

namespace {

constexpr Point kFrameRim{20, 300};     // Panel2 around the board, left of Panel1
constexpr Point kBoardBorder{26, 285};  // Panel1's sunken border, where no picture lies
constexpr Point kGap{134, 145};         // between two cells, over the hidden pictures
constexpr Point kBackground{3, 300};    // the bare window

Point CentreOf(const Control* c) {
    Rect r = c->WindowRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}
int CellOnSlot(int slot) { return GameState.CellArrangement[slot]; }
Point SlotCentre(int slot) { return CentreOf(CellPanel(CellOnSlot(slot))); }

// The cells whose yellow face shows.
std::vector<int> LitCells() {
    std::vector<int> lit;
    for (int cell = 0; cell < 16; ++cell)
        if (!CellFace(cell)->Visible()) lit.push_back(cell);
    return lit;
}

class PointerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        frame.emplace([] { return Form1->Panel2->Color(); });
    }
    // Moves the pointer through `path`, each point `ms` after now, and lets the game handle them.
    void MoveAlong(const std::vector<std::pair<Micros, Point>>& path) {
        const Micros now = clock.Now();
        for (const auto& [ms, at] : path) backend.MoveTo(now + Ms(ms), at);
        RunScript();
    }
    // How often the frame has turned yellow.
    int Flashes() const {
        int flashes = 0;
        for (TColor c : frame->Changes()) flashes += c == clYellow;
        return flashes;
    }
    void ExpectCursor(Cursor c) {
        EXPECT_EQ(Screen.Cursor(), c);
        EXPECT_EQ(backend.CurrentCursor(), c);
    }
    std::optional<Watch<TColor>> frame;  // the colour of the frame
};

enum class Light { Kept, Moved, None };

struct HoverCase {
    const char* name;
    Point (*at)();
    Image* TForm1::*picture;  // the one picture shown in the picture layer; nullptr: the game's
    Light light;
    Cursor cursor;
    bool leftBoard;
    int flashes;
};

class Hover : public PointerTest, public ::testing::WithParamInterface<HoverCase> {};

}  // namespace

// In a game, with the cell on the first slot lit, the pointer moves to one place.
TEST_P(Hover, WhatAMoveDoes) {
    const HoverCase& c = GetParam();
    StartGame();
    if (c.picture) {
        HideAllPictures();
        (Form1->*c.picture)->SetVisible(true);
    }
    MoveAlong({{100, SlotCentre(0)}});
    ASSERT_EQ(LitCells(), std::vector<int>{CellOnSlot(0)});
    MoveAlong({{100, c.at()}});

    const int slot = c.light == Light::Moved ? 5 : 0;
    EXPECT_EQ(LitCells(), c.light == Light::None ? std::vector<int>{} : std::vector<int>{CellOnSlot(slot)});
    EXPECT_EQ(GameState.HoverLeft, HomePositions[slot].left);
    EXPECT_EQ(GameState.HoverTop, HomePositions[slot].top);
    ExpectCursor(c.cursor);
    EXPECT_EQ(GameState.PointerLeftBoard, c.leftBoard);
    EXPECT_EQ(Flashes(), c.flashes);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, Hover,
    ::testing::Values(
        HoverCase{"NormalFaceOfAnotherCell", [] { return SlotCentre(5); }, nullptr, Light::Moved, Cursor::HandPoint, false, 0},
        HoverCase{"HighlightFaceOfTheLitCell", [] { return SlotCentre(0); }, nullptr, Light::Kept, Cursor::HandPoint, false, 0},
        HoverCase{"BoardBorder", [] { return kBoardBorder; }, nullptr, Light::None, Cursor::HandPoint, false, 0},
        HoverCase{"FrameRim", [] { return kFrameRim; }, nullptr, Light::None, Cursor::HandPoint, true, 1},
        HoverCase{"WindowBackground", [] { return kBackground; }, nullptr, Light::Kept, Cursor::Arrow, true, 0},
        HoverCase{"DisabledDiscInAGap", [] { return kGap; }, &TForm1::Image_Scheibe, Light::None, Cursor::HandPoint, false, 0},
        HoverCase{"OtherPictureInAGap", [] { return kGap; }, &TForm1::Image_Pferd, Light::Kept, Cursor::HandPoint, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, EachDepartureFlashesTheFrameOnce) {
    StartGame();
    MoveAlong({{100, SlotCentre(0)}, {300, kFrameRim}, {600, kFrameRim}, {700, {20, 400}}});
    EXPECT_EQ(Flashes(), 1);
    EXPECT_EQ(Form1->Panel2->Color(), TColor{6723839});

    // Out over the window and back across the frame: the hand again, but no flash.
    MoveAlong({{100, kBackground}});
    ExpectCursor(Cursor::Arrow);
    MoveAlong({{100, kFrameRim}});
    ExpectCursor(Cursor::HandPoint);
    EXPECT_EQ(Flashes(), 1);

    // A cell, then out again: the next flash.
    MoveAlong({{100, SlotCentre(6)}, {300, kFrameRim}});
    EXPECT_EQ(Flashes(), 2);
}

TEST_F(PointerTest, MovesDuringAFlashDoNotMakeItLast) {
    StartGame();
    MoveAlong({{100, SlotCentre(0)}});
    const Micros departure = clock.Now() + Ms(200);
    MoveAlong({{200, kFrameRim}, {230, {20, 310}}, {260, {20, 320}}, {290, {20, 330}}});
    Idle(100);
    EXPECT_EQ(Flashes(), 1);
    Micros flashEnd = 0;
    for (const auto& [at, colour] : frame->Seen())
        if (at > departure && colour != clYellow && flashEnd == 0) flashEnd = at;
    EXPECT_GT(flashEnd, departure + Ms(100) - Ms(15));
    EXPECT_LE(flashEnd, departure + Ms(100) + Ms(15));  // the next look after its 100 ms
    EXPECT_TRUE(GameState.PointerLeftBoard);
}

TEST_F(PointerTest, TheEndOfAFlashCountsAsLeavingEvenWithThePointerBackOnACell) {
    StartGame();
    MoveAlong({{100, SlotCentre(0)}, {300, kFrameRim}, {350, SlotCentre(5)}});
    EXPECT_EQ(LitCells(), std::vector<int>{CellOnSlot(5)});
    EXPECT_TRUE(GameState.PointerLeftBoard);
    MoveAlong({{100, kFrameRim}});
    EXPECT_EQ(Flashes(), 1);
    MoveAlong({{100, SlotCentre(5)}, {300, kFrameRim}});
    EXPECT_EQ(Flashes(), 2);
}

TEST_F(PointerTest, WhileAnAnswerIsJudgedNoCellLightsButTheFrameStillFlashes) {
    StartGame();
    const int wanted = WantedCell();
    const int other = CellOnSlot(wanted == CellOnSlot(0) ? 1 : 0);
    const Micros now = clock.Now();
    backend.ClickAt(now + Ms(100), CentreOf(CellPanel(wanted)));
    backend.MoveTo(now + Ms(200), CentreOf(CellPanel(other)));  // within the pause after the praise
    RunScript();
    ASSERT_EQ(GameState.QuestionIndex, 1);
    EXPECT_TRUE(CellFace(other)->Visible());
    EXPECT_EQ(GameState.HoverLeft, CellPanel(wanted)->Left());
    EXPECT_EQ(GameState.HoverTop, CellPanel(wanted)->Top());

    const Micros next = clock.Now();
    backend.ClickAt(next + Ms(100), CentreOf(CellPanel(WantedCell())));
    backend.MoveTo(next + Ms(200), kFrameRim);
    RunScript();
    ASSERT_EQ(GameState.QuestionIndex, 2);
    EXPECT_EQ(Flashes(), 1);

    MoveAlong({{100, CentreOf(CellPanel(other))}});
    EXPECT_FALSE(CellFace(other)->Visible());  // once the answer is done, the cell lights
}

TEST_F(PointerTest, WithoutAGameNothingLightsAndTheFrameNeverFlashes) {
    MoveAlong({{100, SlotCentre(5)}});
    EXPECT_TRUE(LitCells().empty());
    EXPECT_EQ(GameState.HoverLeft, 0);
    EXPECT_EQ(GameState.HoverTop, 0);
    ExpectCursor(Cursor::Arrow);

    // Over the board and the frame every orange face shows again, whatever hid it.
    for (Point at : {kBoardBorder, kFrameRim}) {
        CellFace(3)->SetVisible(false);
        MoveAlong({{100, at}});
        EXPECT_TRUE(LitCells().empty());
    }
    EXPECT_EQ(Flashes(), 0);
    EXPECT_FALSE(GameState.PointerLeftBoard);
    ExpectCursor(Cursor::Arrow);
}

TEST_F(PointerTest, AfterAGameTheHandGoesAndTheCellsStayDark) {
    PlayWholeGame();
    ExpectCursor(Cursor::Arrow);
    const std::int32_t left = GameState.HoverLeft, top = GameState.HoverTop;
    for (int cell = 0; cell < 16; ++cell) CellPanel(cell)->SetVisible(true);
    MoveAlong({{100, SlotCentre(9)}, {300, kFrameRim}});
    EXPECT_TRUE(LitCells().empty());
    EXPECT_EQ(GameState.HoverLeft, left);
    EXPECT_EQ(GameState.HoverTop, top);
    EXPECT_EQ(Flashes(), 0);
    ExpectCursor(Cursor::Arrow);
}

// A child holds the button down for a while. Meanwhile the blink hint and the hover light
// swap which face of the cell lies on top; the click still counts, on the cell pressed.
class HeldClickTest : public PointerTest {
protected:
    void Press(Point at) {
        backend.Schedule(clock.Now(), {InputEvent::Kind::MouseDown, at});
        RunScript();
    }
    void Release(Point at) {
        backend.Schedule(clock.Now(), {InputEvent::Kind::MouseUp, at});
        RunScript();
    }
    // Lets the blink hint count up to `tick`.
    void IdleToBlinkTick(int tick) {
        while (GameState.BlinkTicks < tick) Idle(10);
    }
};

TEST_F(HeldClickTest, OnTheBlinkingCellTheClickCountsWhicheverFaceIsOnTop) {
    for (bool lit : {false, true}) {
        StartGame();
        const int wanted = WantedCell();
        const Point at = CentreOf(CellPanel(wanted));
        // Not lit: pressed on the orange face just shown, released once the blink hid it.
        // Lit by the pointer: pressed on the yellow face, released once the blink showed
        // the orange one above it.
        IdleToBlinkTick(lit ? 17 : 18);
        if (lit) MoveAlong({{10, at}});
        ASSERT_EQ(CellFace(wanted)->Visible(), !lit);
        Press(at);
        Idle(440);
        ASSERT_EQ(CellFace(wanted)->Visible(), lit) << "no blink while the button was down";
        TakeSounds();
        Release(at);
        EXPECT_EQ(GameState.QuestionIndex, 1) << (lit ? "lit" : "not lit");
        EXPECT_EQ(GameState.MissCount, 0);
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", Prompt(WantedCell())}));
        while (GameState.GameRunning) AnswerRight();
    }
}

TEST_F(HeldClickTest, TheHoverLightDuringThePressDoesNotLoseTheClick) {
    GameState.Level = 1;
    StartGame();
    const int wanted = WantedCell();
    const Point at = CentreOf(CellPanel(wanted));
    Press(at);  // on the orange face: the pointer came too fast for a move over it
    MoveAlong({{200, {at.x + 5, at.y + 5}}});
    ASSERT_FALSE(CellFace(wanted)->Visible());
    TakeSounds();
    backend.Schedule(clock.Now() + Ms(250), {InputEvent::Kind::MouseUp, {at.x + 5, at.y + 5}});
    RunScript();
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", Prompt(WantedCell())}));
}

TEST_F(HeldClickTest, PressedOnOneCellAndReleasedOnItsNeighbourIsNoAnswer) {
    StartGame();
    const int wanted = WantedCell();
    const int wantedSlot = static_cast<int>(
        std::find(GameState.CellArrangement.begin(), GameState.CellArrangement.end(), wanted) -
        GameState.CellArrangement.begin());
    const int neighbour = CellOnSlot(wantedSlot ^ 1);  // beside it in the same row
    TakeSounds();
    for (auto [pressed, released] : {std::pair{wanted, neighbour}, std::pair{neighbour, wanted}}) {
        Press(CentreOf(CellPanel(pressed)));
        MoveAlong({{200, CentreOf(CellPanel(released))}});
        Release(CentreOf(CellPanel(released)));
        Idle(500);
    }
    EXPECT_EQ(GameState.QuestionIndex, 0);
    EXPECT_EQ(GameState.MissCount, 0);
    EXPECT_TRUE(TakeSounds().empty());
}
