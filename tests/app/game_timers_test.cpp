// The game clock and the blink hint of the wanted cell, tick by tick.
#include "game_fixture.h"

using namespace kw;

class GameTimersTest : public GameTest {
protected:
    // The wanted cell's normal face after each of the next `ticks` blink ticks: '.' shown,
    // '#' hidden (the yellow face shows).
    std::string BlinkTicks(int ticks) {
        std::string seen;
        for (int t = 0; t < ticks; ++t) {
            Idle(380);
            seen += CellFace(WantedCell())->Visible() ? '.' : '#';
        }
        return seen;
    }
};

TEST_F(GameTimersTest, TheClockCountsUpAndStandsAtTwoMinutes) {
    StartGame();
    Idle(59000);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "00:59");
    Idle(1000);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "01:00");
    Idle(60000);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "02:00");
    EXPECT_FALSE(Form1->Timer1->Enabled());
    Idle(5000);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "02:00");
    EXPECT_TRUE(GameState.GameRunning);  // the game itself goes on
}

struct BlinkCase {
    int level;
    std::string faces;  // after each tick, from the question's start
    bool timerRuns;
};

class Blink : public GameTimersTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(Blink, TheWantedCellBlinksByLevel) {
    GameState.Level = static_cast<std::uint16_t>(GetParam().level);
    StartGame();
    EXPECT_EQ(BlinkTicks(static_cast<int>(GetParam().faces.size())), GetParam().faces);
    EXPECT_EQ(Form1->Timer_Blink->Enabled(), GetParam().timerRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Blink,
    ::testing::Values(
        // Easy: quiet for 17 ticks, then dark on every odd tick until the answer.
        BlinkCase{0, std::string(17, '.') + ".#.#.#.#.#.#.#.#.#.#.#.#", true},
        // Middle: four dark phases, then the timer stops with the face shown.
        BlinkCase{1, std::string(15, '.') + ".#.#.#.#." + std::string(6, '.'), false},
        // Hard: none.
        BlinkCase{2, std::string(30, '.'), true}));

TEST_F(GameTimersTest, TheBlinkCountRestartsWithEachAnswer) {
    StartGame();
    BlinkTicks(20);
    AnswerRight(100);
    EXPECT_EQ(GameState.BlinkTicks, 1);  // the count began before the ding's pause
    EXPECT_EQ(BlinkTicks(18), std::string(17, '.') + "#");
}

TEST_F(GameTimersTest, AfterAChangeFromHardToEasyTheFirstDarkPhaseComesOnTheNineteenthTick) {
    GameState.Level = 2;
    StartGame();
    BlinkTicks(5);
    EXPECT_EQ(GameState.BlinkTicks, 0);  // the hard level does not count
    GameState.Level = 0;
    EXPECT_EQ(BlinkTicks(19), std::string(18, '.') + "#");
}

TEST_F(GameTimersTest, AChangeFromEasyToMiddleLateInAQuestionStopsTheBlinkAtOnce) {
    StartGame();
    BlinkTicks(24);
    GameState.Level = 1;
    EXPECT_EQ(BlinkTicks(1), "#");  // tick 25 still toggles, then the timer stops
    EXPECT_FALSE(Form1->Timer_Blink->Enabled());
    EXPECT_EQ(BlinkTicks(3), "###");  // hidden until the pointer or the answer shows it
}
