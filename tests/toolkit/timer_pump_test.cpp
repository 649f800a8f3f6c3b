// Timers tick through the pump, by the rules of their interval and Enabled.
#include <vector>

#include "toolkit/timer.h"
#include "toolkit_fixture.h"

using namespace kw;

class TimerTest : public ToolkitTest {
protected:
    Timer* MakeTimer(unsigned interval) {
        Timer* t = form->Create<Timer>("T");
        t->SetInterval(interval);
        t->OnTimer = [this](Component*) { ticks.push_back(clock.Now() / 1000); };
        return t;
    }
    // Pumps and blocks, as the program's loop does, until virtual time `until` (ms).
    void RunUntil(Micros until) {
        while (clock.Now() < until * 1000) {
            Application.ProcessMessages();
            backend.Schedule(until * 1000, {InputEvent::Kind::Expose, {}});  // a wake-up at the end
            Application.WaitMessage();
        }
        Application.ProcessMessages();
    }
    std::vector<Micros> ticks;
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
    MakeTimer(100);
    RunUntil(350);
    EXPECT_EQ(ticks, (std::vector<Micros>{100, 200, 300}));
}

TEST_F(TimerTest, NoTimerTicksSoonerThanThePlatformTick) {
    MakeTimer(1);
    RunUntil(50);
    EXPECT_EQ(ticks, (std::vector<Micros>{15, 30, 45}));
}

TEST_F(TimerTest, SettingTheSameIntervalLeavesThePeriodAlone) {
    Timer* t = MakeTimer(100);
    RunUntil(60);
    t->SetInterval(100);
    t->SetEnabled(true);
    RunUntil(110);
    EXPECT_EQ(ticks, (std::vector<Micros>{100}));
}

TEST_F(TimerTest, ADifferentIntervalOrEnablingStartsAFreshPeriod) {
    Timer* t = MakeTimer(100);
    RunUntil(60);
    t->SetInterval(50);  // due at 110, not at 100
    RunUntil(130);
    t->SetEnabled(false);
    RunUntil(200);
    t->SetEnabled(true);  // due at 250
    RunUntil(260);
    EXPECT_EQ(ticks, (std::vector<Micros>{110, 250}));
}

TEST_F(TimerTest, TicksArriveOnlyThroughThePump) {
    MakeTimer(100);
    clock.Advance(Ms(1000));
    EXPECT_TRUE(ticks.empty());
    Application.ProcessMessages();
    EXPECT_EQ(ticks.size(), 1u);  // at most one pending tick, however late
}

TEST_F(TimerTest, ADisabledTimerDropsItsPendingTick) {
    Timer* disabler = form->Create<Timer>("Disabler");
    disabler->SetInterval(100);
    Timer* late = MakeTimer(100);  // due at the same moment, queued after the disabler
    disabler->OnTimer = [&](Component*) { late->SetEnabled(false); };
    RunUntil(300);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(TimerTest, AHandlerMayPumpAgainAndEvenRunItself) {
    Timer* t = MakeTimer(100);
    int depth = 0, deepest = 0;
    t->OnTimer = [&](Component*) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (depth == 3) t->SetEnabled(false);
        if (depth < 3) {
            Micros until = clock.Now() + Ms(150);
            while (clock.Now() < until) {
                Application.ProcessMessages();
                Application.WaitMessage();
            }
        }
        --depth;
    };
    RunUntil(400);
    EXPECT_EQ(deepest, 3);
}

TEST_F(TimerTest, TheWaitBlocksUntilTheNextDueTimerInsteadOfSpinning) {
    MakeTimer(250);
    Application.ProcessMessages();
    EXPECT_TRUE(Application.WaitMessage());
    EXPECT_EQ(clock.Now(), Ms(250));  // one jump straight to the due time
}

TEST_F(TimerTest, WithNothingToWaitForTheWaitSaysSo) {
    EXPECT_FALSE(Application.WaitMessage());
}
