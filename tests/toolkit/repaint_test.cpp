// Painting what is pending: at idle through the pump, or at once through Update and Refresh;
// pictures decoded when first painted.
#include <utility>
#include <vector>

#include "toolkit/image.h"
#include "toolkit/panel.h"
#include "toolkit/speed_button.h"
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

// A picture that comes lazily is decoded at its control's first paint, once, and not at all
// while the control is never shown.
class LazyPictures : public ToolkitTest {};

TEST_F(LazyPictures, DecodedAtTheFirstPaintOnceAndNeverWhileHidden) {
    auto filled = [](TColor colour) {
        Bitmap b{20, 20, std::vector<Pixel>(400, ToPixel(colour))};
        b.pixels[380] = ToPixel(clBlack);  // the bottom-left colour a glyph keys out
        return b;
    };
    const Bitmap red = filled(clRed), yellow = filled(clYellow);
    int decodedRed = 0, decodedYellow = 0;
    Make<Image>("Shown", form, {0, 0, 20, 20})
        ->SetPicture(LazyPicture([&] { return ++decodedRed, &red; }, PictureFormat::Bitmap));
    Make<SpeedButton>("Button", form, {40, 0, 30, 30})
        ->SetGlyph(LazyPicture([&] { return ++decodedYellow, &yellow; }, PictureFormat::Bitmap));
    auto* hidden = Make<Image>("Hidden", form, {100, 0, 20, 20});
    hidden->SetVisible(false);
    int decodedHidden = 0;
    hidden->SetPicture(LazyPicture([&] { return ++decodedHidden, &red; }, PictureFormat::Bitmap));
    EXPECT_EQ(decodedRed + decodedYellow, 0) << "nothing decoded before the window shows";

    Application.ShowMainForm();
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(10, 10), ToPixel(clRed));
    EXPECT_EQ(backend.FramePixel(55, 15), ToPixel(clYellow));
    form->Invalidate();
    Application.ProcessMessages();
    EXPECT_EQ(std::pair(decodedRed, decodedYellow), std::pair(1, 1));
    EXPECT_EQ(decodedHidden, 0);
    hidden->SetVisible(true);
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(110, 10), ToPixel(clRed));
    EXPECT_EQ(decodedHidden, 1);
}

// A picture in a panel, behind two panels above that panel which together cover it (as the
// closed curtains cover the board's cells): not painted, so not decoded, until they leave a
// pixel of it free; then it shows. The lower cover's top edge: at 30 it meets the upper one,
// at 31 it leaves a row free.
struct Covers {
    int lowerTop;
    bool decoded;
};

class CoveredByPanels : public ToolkitTest, public testing::WithParamInterface<Covers> {};

TEST_P(CoveredByPanels, PictureDecodedOnlyWhenAPixelShows) {
    const Bitmap red{40, 40, std::vector<Pixel>(1600, ToPixel(clRed))};
    int decoded = 0;
    auto* board = Make<Panel>("Board", form, {0, 0, 60, 60});
    Make<Image>("Picture", board, {10, 10, 40, 40})
        ->SetPicture(LazyPicture([&] { return ++decoded, &red; }, PictureFormat::Bitmap));
    Make<Panel>("Upper", form, {5, 5, 50, 25});
    auto* lower = Make<Panel>("Lower", form, {5, GetParam().lowerTop, 50, 55 - GetParam().lowerTop});
    Application.ShowMainForm();
    Application.ProcessMessages();
    EXPECT_EQ(decoded, GetParam().decoded ? 1 : 0);
    lower->SetVisible(false);
    Application.ProcessMessages();
    EXPECT_EQ(decoded, 1);
    EXPECT_EQ(backend.FramePixel(20, 40), ToPixel(clRed));
    EXPECT_NE(backend.FramePixel(20, 20), ToPixel(clRed)) << "still behind the upper cover";
}

INSTANTIATE_TEST_SUITE_P(LazyPictures, CoveredByPanels, testing::Values(Covers{30, false}, Covers{31, true}));

// A graphic control wholly under an opaque picture above it is not painted, so its picture is
// not decoded; a keyed bitmap above, or one that leaves part of it free, shows it.
struct Over {
    Rect over;
    bool keyed, decoded;
};

class UnderAPicture : public ToolkitTest, public testing::WithParamInterface<Over> {};

TEST_P(UnderAPicture, NotDecodedWhileWhollyUnderAnOpaquePicture) {
    const Bitmap green{40, 40, std::vector<Pixel>(1600, ToPixel(clGreen))};
    const Bitmap red{20, 20, std::vector<Pixel>(400, ToPixel(clRed))};
    const Over& c = GetParam();
    int decoded = 0;
    Make<Image>("Under", form, {10, 10, 20, 20})
        ->SetPicture(LazyPicture([&] { return ++decoded, &red; }, PictureFormat::Bitmap));
    auto* over = Make<Image>("Over", form, c.over);
    over->SetPicture(&green);
    over->SetTransparent(c.keyed);
    Application.ShowMainForm();
    Application.ProcessMessages();
    EXPECT_EQ(decoded, c.decoded ? 1 : 0) << c.over.x << (c.keyed ? " keyed" : "");
    over->SetVisible(false);
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(20, 20), ToPixel(clRed));
    EXPECT_EQ(decoded, 1);
}

INSTANTIATE_TEST_SUITE_P(LazyPictures, UnderAPicture,
                         testing::Values(Over{{0, 0, 40, 40}, false, false}, Over{{0, 0, 40, 40}, true, true},
                                         Over{{15, 0, 40, 40}, false, true}));
