// The cooperative delay in virtual time: alone and nested inside other handlers.
#include <functional>

#include "app/wait.h"
#include "form_fixture.h"

using namespace kw;

// Measures how long WaitMs holds its caller in virtual time, and what a second wait does when a
// handler starts it during the first. Both waits share Form1->DelayTimer1 and
// GameState.DelayPending, so the inner one changes when the outer one ends. NestAt has to come
// before TimedWait, because its handler runs while the outer wait pumps events.
class WaitTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Application.ShowMainForm();
        GameState.FirstShowPending = false;  // the window stands still, without the opening
        Application.ProcessMessages();
        nested = Form1->Create<Timer>("Nested");
        nested->SetEnabled(false);
    }
    // Runs `inner` once, as a handler of its own `at` ms after now, inside whatever pumps.
    void NestAt(unsigned at, std::function<void()> inner) {
        nested->OnTimer = [this, inner](Component*) {
            // A timer keeps firing until it is switched off, and inner() may pump events itself,
            // so leaving it on could run inner() again inside its own wait.
            nested->SetEnabled(false);
            inner();
        };
        nested->SetInterval(at);
        nested->SetEnabled(true);
    }
    // The start and end (ms) of one WaitMs.
    std::pair<Micros, Micros> TimedWait(unsigned ms) {
        Micros start = clock.Now();
        WaitMs(ms);
        return {start / 1000, clock.Now() / 1000};
    }
    Timer* nested = nullptr;
};

TEST_F(WaitTest, AWaitEndsAtItsTickAndLeavesTheTimerOff) {
    auto [start, end] = TimedWait(700);
    EXPECT_EQ(end - start, 700);
    EXPECT_FALSE(Form1->DelayTimer1->Enabled());
    EXPECT_FALSE(GameState.DelayPending);
    // The interval keeps the last wait's length, which matters when the next wait asks for the
    // same one.
    EXPECT_EQ(Form1->DelayTimer1->Interval(), 700u);
}

TEST_F(WaitTest, AOneMillisecondWaitLastsOnePlatformTick) {
    auto [start, end] = TimedWait(1);
    // 15 is a floor, not a step: the 40 ms waits further down last exactly 40.
    EXPECT_EQ(end - start, 15);
}

TEST_F(WaitTest, AZeroWaitTouchesNothing) {
    Micros before = clock.Now();
    WaitMs(0);
    EXPECT_EQ(clock.Now(), before);
    EXPECT_TRUE(Form1->DelayTimer1->Enabled());  // still as built
    EXPECT_EQ(Form1->DelayTimer1->Interval(), 1000u);

    Micros innerStart = 0;
    NestAt(30, [&] {
        innerStart = clock.Now();
        WaitMs(0);
        EXPECT_EQ(clock.Now(), innerStart);
        EXPECT_TRUE(GameState.DelayPending);
    });
    auto [start, end] = TimedWait(100);
    EXPECT_EQ(end - start, 100);  // neither ended nor disturbed
}

TEST_F(WaitTest, ANestedShorterWaitCutsTheOuterOneShort) {
    // Start waits 1400 ms; at 300 ms the frame flash waits 100 ms inside it.
    Micros innerEnd = 0;
    NestAt(300, [&] {
        WaitMs(100);
        innerEnd = clock.Now();
    });
    auto [start, end] = TimedWait(1400);
    // The inner wait re-arms the shared timer at 300, and its tick 100 ms later ends both waits:
    // 300 + 100 = 400.
    EXPECT_EQ(end - start, 400);
    EXPECT_EQ(innerEnd / 1000, end);
    EXPECT_FALSE(Form1->DelayTimer1->Enabled());
    EXPECT_FALSE(GameState.DelayPending);
}

TEST_F(WaitTest, ANestedWaitOfTheSameLengthKeepsTheRunningPeriod) {
    Micros innerStart = 0, innerEnd = 0;
    NestAt(60, [&] {
        innerStart = clock.Now();
        WaitMs(100);
        innerEnd = clock.Now();
    });
    auto [start, end] = TimedWait(100);
    EXPECT_EQ(end - start, 100);
    // Asking for the interval already set does not restart a running timer. The period began with
    // the outer wait, so at 60 ms just 100 - 60 = 40 are left.
    EXPECT_EQ((innerEnd - innerStart) / 1000, 40);
}

TEST_F(WaitTest, ANestedLongerWaitStretchesTheOuterOne) {
    Micros innerStart = 0;
    NestAt(50, [&] {
        innerStart = clock.Now();
        WaitMs(500);
        clock.Advance(Ms(20));  // the handler works on after its wait
    });
    auto [start, end] = TimedWait(100);
    // The outer wait cannot return before the handler it pumped does: 500 + 20 = 520 from the
    // handler's start.
    EXPECT_EQ(end - innerStart / 1000, 520);
}

TEST_F(WaitTest, WaitsInARowInsideAnOuterWaitAreEachOrdinaryWaits) {
    std::vector<Micros> innerEnds;
    NestAt(30, [&] {
        for (unsigned ms : {40u, 40u, 70u}) {
            WaitMs(ms);
            innerEnds.push_back(clock.Now() / 1000);
            EXPECT_FALSE(Form1->DelayTimer1->Enabled());
        }
    });
    auto [start, end] = TimedWait(1000);
    // Each tick switches the timer off, so the second 40 gets a full period despite the equal
    // interval: 30 + 40 = 70, + 40 = 110, + 70 = 180.
    EXPECT_EQ(innerEnds, (std::vector<Micros>{start + 70, start + 110, start + 180}));
    EXPECT_EQ(end, start + 180);
}

TEST_F(WaitTest, EveryOtherEventIsHandledDuringAWait) {
    int clicks = 0;
    Form1->Panel_NoMouseWarning->BringToFront();
    Form1->Panel_NoMouseWarning->OnClick = [&](Component*) { ++clicks; };
    backend.ClickAt(clock.Now() + Ms(200), {100, 300});
    backend.ClickAt(clock.Now() + Ms(300), {100, 300});
    TimedWait(500);
    EXPECT_EQ(clicks, 2);
}
