// A tap on a touch screen plays like a click: the finger's events go through the same
// translation as on the real screen, then through the window's hit-testing.
#include "game_fixture.h"
#include "toolkit/touch_pointer.h"

using namespace kw;

namespace {

class TapTest : public GameTest {
protected:
    // A finger touches the window's pixel `at` `afterMs` from now and lifts 80 ms later.
    void TapAt(Micros afterMs, Point at) {
        const float x = (static_cast<float>(at.x) + 0.5f) / 632, y = (static_cast<float>(at.y) + 0.5f) / 566;
        std::vector<InputEvent> down, up;
        finger.Translate({FingerEvent::Kind::Down, 1, x, y}, 632, 566, Viewport{}, down);
        finger.Translate({FingerEvent::Kind::Up, 1, x, y}, 632, 566, Viewport{}, up);
        const Micros at0 = clock.Now() + Ms(afterMs);
        for (const InputEvent& e : down) backend.Schedule(at0, e);
        for (const InputEvent& e : up) backend.Schedule(at0 + Ms(80), e);
        RunScript();
    }
    TouchPointer finger;
};

}  // namespace

TEST_F(TapTest, ATapOnTheWantedCellAnswersItLikeAClick) {
    StartGame();
    TakeSounds();
    const int wanted = WantedCell();
    TapAt(500, Centre(CellPanel(wanted)));
    EXPECT_EQ(GameState.QuestionIndex, 1);
    EXPECT_EQ(GameState.Score, 5);  // within the first second of the answer time
    EXPECT_FALSE(CellPanel(wanted)->Visible());
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"SOUND27", Prompt(WantedCell())}));
}

TEST_F(TapTest, ATapOnStartStartsAGame) {
    TapAt(100, Centre(Form1->SpeedButton_Start));
    EXPECT_TRUE(GameState.GameRunning);
    EXPECT_EQ(GameState.QuestionIndex, 0);
}
