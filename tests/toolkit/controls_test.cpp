// The smaller controls: progress bar, status bar, the screen's pointer shape.
#include "toolkit/progress_bar.h"
#include "toolkit/status_bar.h"
#include "toolkit_fixture.h"

using namespace kw;

class ControlsTest : public ToolkitTest {};

TEST_F(ControlsTest, TheProgressBarFillsInProportionWithinItsRange) {
    auto* bar = Make<ProgressBar>("Bar", form, {10, 10, 129, 14});
    bar->SetRange(0, 15);
    struct Case {
        int position, fill;
    } cases[] = {{0, 0}, {1, 8}, {8, 67}, {15, 127}, {16, 127}, {-1, 0}};
    for (const Case& c : cases) {
        bar->SetPosition(c.position);
        EXPECT_EQ(bar->FillWidth(), c.fill) << c.position;
    }
    Application.ShowMainForm();
    bar->SetPosition(15);
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(10 + 127, 17), ToPixel(clHighlight));
    EXPECT_NE(backend.FramePixel(10 + 128, 17), ToPixel(clHighlight));
}

TEST_F(ControlsTest, StatusPanelsFollowEachOtherAndTheLastReachesTheEnd) {
    auto* bar = Make<StatusBar>("Status", form, {0, 131, 200, 19});
    bar->AddPanel(50, "a");
    bar->AddPanel(80, "b");
    bar->AddPanel(10, "c");
    EXPECT_EQ(bar->PanelRect(1), (Rect{50, 0, 80, 19}));
    EXPECT_EQ(bar->PanelRect(2), (Rect{130, 0, 70, 19}));
    bar->SetPanelText(1, "neu");
    bar->SetPanelText(7, "nirgends");  // no such panel: nothing changes
    EXPECT_EQ(bar->PanelText(1), "neu");
    EXPECT_EQ(bar->PanelCount(), 3);
}

TEST_F(ControlsTest, TheScreenCursorReachesTheWindow) {
    Application.ShowMainForm();
    Screen.SetCursor(Cursor::HandPoint);
    EXPECT_EQ(backend.CurrentCursor(), Cursor::HandPoint);
    Screen.SetCursor(Cursor::Arrow);
    EXPECT_EQ(backend.CurrentCursor(), Cursor::Arrow);
}
