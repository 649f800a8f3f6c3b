#include "web/paced_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace kw {
namespace {

constexpr Micros kShortest = 4'000;
constexpr Micros kMostMadeUp = 20'000;
constexpr Micros kStep = 2'000;  // a slide step: one present, nothing painted

// The page's clock on the browser's timers: a sleep lasts at least the shortest one and
// wakes `late` after it was due.
class BrowserClock final : public Clock {
public:
    explicit BrowserClock(Micros wakesLate) : late(wakesLate) {}
    Micros Now() const override { return pace_.Now(browser_); }
    void SleepUntil(Micros until) override {
        pace_.SleepUntil(until, browser_, [this](Micros length) {
            asked.push_back(length);
            browser_ += std::max(length, kShortest) + late;
            return browser_;
        });
    }
    void Work(Micros length) { browser_ += length; }
    // What a child would time with a stopwatch.
    Micros Browser() const { return browser_; }

    Micros late;
    std::vector<Micros> asked;

private:
    Micros browser_ = 0;
    PacedTime pace_{kShortest, kMostMadeUp};
};

// Slide steps through the program's own pacing, each doing `work` first. A step that comes
// later than its frame starts the pacing's schedule afresh: what a sleep overran must not
// look late to it.
class PacedTimeTest : public ::testing::Test {
protected:
    void Start(Micros late) {
        clock = std::make_unique<BrowserClock>(late);
        Application.Initialize(noWindow, *clock);
    }
    void TearDown() override { Application.DestroyMainForm(); }
    Micros Slide(int steps, Micros work = 300) {
        const Micros from = clock->Browser();
        for (int i = 0; i < steps; ++i) {
            clock->Work(work);
            Application.PaceRepaint(0, clock->Now());
        }
        return clock->Browser() - from;
    }

    std::unique_ptr<BrowserClock> clock;
    // The pacing opens no window; the backend's own clock goes unused.
    ManualClock unused;
    HeadlessBackend noWindow{unused};
};

TEST_F(PacedTimeTest, SlidesKeepTheirPaceThoughEverySleepWakesLate) {
    for (Micros late : {0, 700, 2'500, 6'000, 15'000}) {
        SCOPED_TRACE(late);
        Start(late);
        const Micros took = Slide(1500);
        EXPECT_LE(std::abs(took - 1500 * kStep), kStep + kShortest + late);
        EXPECT_FALSE(clock->asked.empty()) << "the page is handed back to the browser";
        for (Micros length : clock->asked) EXPECT_GE(length, kShortest) << "no sleep shorter than a timer can be";
    }
}

TEST_F(PacedTimeTest, StepsThatTakeLongerThanTheirFrameAreNotHeldUp) {
    Start(700);
    EXPECT_EQ(Slide(100, 3'000), 100 * 3'000);
    EXPECT_TRUE(clock->asked.empty());
}

TEST_F(PacedTimeTest, APageBackFromTheBackgroundMakesUpNoMoreThanItsMost) {
    Start(700);
    Slide(10);
    // The tab was hidden: a sleep wakes two seconds late.
    clock->late = 2'000'000;
    Slide(3);
    clock->late = 700;
    // The slides go on at their pace, hurried by at most the part that is made up.
    const Micros took = Slide(100);
    EXPECT_GE(took, 100 * kStep - kMostMadeUp - kShortest);
    EXPECT_LE(took, 100 * kStep + kShortest + 700);
}

}  // namespace
}  // namespace kw
