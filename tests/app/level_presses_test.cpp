// A level button pressed again and again while its bar sweeps: the presses never pile up
// handlers inside one another, and the bar sweeps once more after the last of them.
#include "game_fixture.h"

using namespace kw;

namespace {

class LevelPresses : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (SpeedButton* b : {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer}) {
            NotifyEvent inner = b->OnClick;
            b->OnClick = [this, inner](Component* sender) {
                deepest = std::max(deepest, ++depth);
                inner(sender);
                if (--depth == 0) done = clock.Now();
            };
        }
        Form1->OnPaint = [this](Component*) {
            if (Form1->ProgressBar1->Visible() && Form1->ProgressBar1->Position() == 15) ++tops;
        };
    }
    // Presses `b` `times` times, every `everyMs`, starting now.
    void Hammer(const SpeedButton* b, int times, Micros everyMs) {
        for (int i = 0; i < times; ++i) backend.ClickAt(clock.Now() + Ms(everyMs * i), Centre(b));
    }

    int depth = 0, deepest = 0;  // level handlers running inside one another
    Micros done = 0;              // when the outermost one returned
    int tops = 0;  // frames showing the bar full: one per sweep
};

}  // namespace

TEST_F(LevelPresses, PressesDuringTheSweepSweepOnceMoreAfterTheLast) {
    TakeSounds();
    Hammer(Form1->SpeedButton_schwer, 20, 100);  // two seconds of presses, a sweep takes half of one
    const Micros lastPress = clock.Now() + Ms(1900);
    RunScript();
    Idle(2000);
    EXPECT_EQ(deepest, 2);  // a press inside the sweep returns at once
    EXPECT_EQ(GameState.Level, 2);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(20, "SOUND16"));
    EXPECT_GE(tops, 4);  // the bar kept sweeping while the presses came
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    EXPECT_FALSE(Form1->Pacing.LevelSweepRunning);
    // After the last press: the rest of the sweep it fell in, and one whole sweep more.
    EXPECT_GT(done - lastPress, Ms(32 * 15));
    EXPECT_LE(done - lastPress, Ms(2 * 32 * 15 + 30));
}

TEST_F(LevelPresses, TheEasyButtonDuringASweepLeavesTheBarHidden) {
    Hammer(Form1->SpeedButton_mittel, 3, 60);
    backend.ClickAt(clock.Now() + Ms(200), Centre(Form1->SpeedButton_leicht));
    RunScript();
    Idle(2000);
    EXPECT_EQ(GameState.Level, 0);
    EXPECT_FALSE(Form1->ProgressBar1->Visible());
    EXPECT_EQ(deepest, 2);
    tops = 0;
    Idle(2000);
    EXPECT_EQ(tops, 0);
}
