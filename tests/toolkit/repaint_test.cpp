// Painting what is pending: at idle through the pump, or at once through Update and Refresh.
#include "toolkit/panel.h"
#include "toolkit_fixture.h"

using namespace kw;

class RepaintTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        left = Make<Panel>("Left", form, {0, 0, 100, 100});
        right = Make<Panel>("Right", form, {100, 0, 100, 100});
        Application.ShowMainForm();
        Application.ProcessMessages();
    }
    Panel* left;
    Panel* right;
};

TEST_F(RepaintTest, UpdatePaintsOnlyWhatIsPendingForTheControl) {
    left->SetColor(clRed);
    right->SetColor(clYellow);
    left->Update();
    EXPECT_EQ(backend.FramePixel(50, 50), ToPixel(clRed));
    EXPECT_NE(backend.FramePixel(150, 50), ToPixel(clYellow));  // still waiting for the idle paint
    EXPECT_TRUE(form->PaintPending());
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(150, 50), ToPixel(clYellow));
    EXPECT_FALSE(form->PaintPending());
}

TEST_F(RepaintTest, ASynchronousRepaintTakesTheTimeOfADisplayPipeline) {
    Micros before = clock.Now();
    left->Refresh();  // 10,000 pixels: 2 ms for the present and 100 ns a pixel
    EXPECT_EQ(clock.Now() - before, 2000 + 1000);
    before = clock.Now();
    left->Update();  // nothing new: it still waits for the display to show the frame
    EXPECT_EQ(clock.Now() - before, 2000);
    left->SetVisible(false);
    before = clock.Now();
    left->Update();  // a hidden control is not shown at all
    EXPECT_EQ(clock.Now(), before);
}

// The program's own work between two repaints falls in the time the display shows the
// first: only what lasts beyond that frame makes the next one later.
TEST_F(RepaintTest, WorkWhileTheLastFrameShowsIsNotWaitedForAgain) {
    struct Case {
        Micros workUs;
        Micros stepUs;  // from the end of one repaint to the end of the next
    };
    for (Case c : {Case{0, 2000}, Case{1500, 2000}, Case{2000, 2000}, Case{2500, 4500}, Case{50000, 52000}}) {
        left->Update();
        const Micros shown = clock.Now();
        clock.Advance(c.workUs);
        left->Update();
        EXPECT_EQ(clock.Now() - shown, c.stepUs) << c.workUs << " us of work";
    }
}

TEST_F(RepaintTest, TheIdlePaintReportsOnPaintAfterShowingTheFrame) {
    int paints = 0;
    int presentsSeen = -1;
    form->OnPaint = [&](Component*) {
        ++paints;
        presentsSeen = backend.Presents();
    };
    int before = backend.Presents();
    right->SetVisible(false);
    Application.ProcessMessages();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(presentsSeen, before + 1);
    Application.ProcessMessages();
    EXPECT_EQ(paints, 1);  // nothing pending, no paint
}
