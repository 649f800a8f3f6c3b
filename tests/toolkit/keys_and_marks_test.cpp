// Keys and the window's own look at its input; the frame and the ring drawn over the
// controls; a rest that chooses.
#include <vector>

#include "toolkit/dwell.h"
#include "toolkit/panel.h"
#include "toolkit_fixture.h"

using namespace kw;

namespace {

constexpr Pixel kBlue = PixelRGB(0, 56, 200);
constexpr Pixel kWhite = PixelRGB(255, 255, 255);

class InputTest : public ToolkitTest {
protected:
    void Run() {
        for (int i = 0; i < 100 && backend.Scheduled() > 0; ++i) {
            Application.ProcessMessages();
            Application.WaitMessage();
        }
        Application.ProcessMessages();
    }
};

TEST_F(InputTest, KeysReachOnlyTheWindowsLookAtItsInput) {
    std::vector<Key> keys;
    form->OnInput = [&](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::KeyDown) keys.push_back(e.key);
        return false;
    };
    Application.ShowMainForm();
    backend.PressKey(Ms(10), Key::Tab);
    backend.PressKey(Ms(20), Key::Enter);
    backend.PressKey(Ms(20), Key::BackTab);
    Run();
    EXPECT_EQ(keys, (std::vector<Key>{Key::Tab, Key::Enter, Key::BackTab}));
    EXPECT_EQ(clock.Now(), Ms(20));
}

TEST_F(InputTest, TheWindowsLookCanKeepAClickFromTheControls) {
    auto* panel = Make<Panel>("P", form, {10, 10, 50, 50});
    int clicks = 0;
    panel->OnClick = [&](Component*) { ++clicks; };
    bool keep = true;
    int seen = 0;
    form->OnInput = [&](const InputEvent&) {
        ++seen;
        return keep;
    };
    Application.ShowMainForm();
    backend.ClickAt(Ms(10), {20, 20});
    Run();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(seen, 3);  // the move, the press and the release
    keep = false;
    backend.ClickAt(Ms(20), {20, 20});
    Run();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TheFrameStandsHalfOutsideWhatItMarksAndGoesWithoutATrace) {
    Make<Panel>("P", form, {40, 40, 60, 40});
    Application.ShowMainForm();
    Application.ProcessMessages();
    const Pixel panel = backend.FramePixel(70, 45);
    const Pixel window = backend.FramePixel(20, 20);
    std::vector<Pixel> across;  // down through the top edge, before the frame
    for (int y = 34; y < 46; ++y) across.push_back(backend.FramePixel(70, y));
    form->SetFocusFrame(Rect{40, 40, 60, 40});
    Application.ProcessMessages();
    // Across the top edge at x = 70: white, four of blue, white, then the panel again.
    EXPECT_EQ(backend.FramePixel(70, 36), window);
    EXPECT_EQ(backend.FramePixel(70, 37), kWhite);
    for (int y = 38; y < 42; ++y) EXPECT_EQ(backend.FramePixel(70, y), kBlue) << y;
    EXPECT_EQ(backend.FramePixel(70, 42), kWhite);
    EXPECT_EQ(backend.FramePixel(70, 43), panel);
    EXPECT_EQ(backend.FramePixel(98, 60), kBlue);  // the right edge
    form->SetFocusFrame(std::nullopt);
    Application.ProcessMessages();
    for (int y = 34; y < 46; ++y) EXPECT_EQ(backend.FramePixel(70, y), across[y - 34]) << y;
}

TEST_F(InputTest, TheRingFillsClockwiseFromTwelve) {
    Application.ShowMainForm();
    Application.ProcessMessages();
    const Pixel window = backend.FramePixel(100, 75);
    form->SetDwellRing(DwellRing{{100, 75}, 0.25});
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(103, 55), kBlue);   // just past twelve
    EXPECT_EQ(backend.FramePixel(120, 72), kBlue);   // just before three
    EXPECT_EQ(backend.FramePixel(120, 78), kWhite);  // just past three: not yet
    EXPECT_EQ(backend.FramePixel(97, 55), kWhite);   // just before twelve: last of all
    EXPECT_EQ(backend.FramePixel(100, 75), window);  // the pointer's place stays clear
    form->SetDwellRing(DwellRing{{100, 75}, 1.0});
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(97, 55), kBlue);
    form->SetDwellRing(std::nullopt);
    Application.ProcessMessages();
    EXPECT_EQ(backend.FramePixel(103, 55), window);
}

TEST(Dwell, ARestChoosesOnceAndMovingAwayBeginsAgain) {
    Panel a(nullptr, "A"), b(nullptr, "B");
    Dwell rest;
    const Micros length = 1000;
    EXPECT_FALSE(rest.Filled(0, length));
    rest.PointerOver(&a, 0);
    EXPECT_EQ(*rest.Filled(250, length), 0.25);
    rest.PointerOver(&a, 500);  // moves within the target keep the rest
    EXPECT_EQ(rest.TakeChosen(999, length), nullptr);
    EXPECT_EQ(rest.TakeChosen(1000, length), &a);
    EXPECT_EQ(rest.TakeChosen(5000, length), nullptr);  // once per rest
    rest.Restart(5000);
    EXPECT_EQ(rest.TakeChosen(6000, length), nullptr);  // however long it goes on
    EXPECT_FALSE(rest.Filled(5000, length));
    rest.PointerOver(&b, 5000);
    rest.PointerOver(nullptr, 5600);  // off every target: the rest is gone
    EXPECT_FALSE(rest.Filled(6000, length));
    rest.PointerOver(&b, 7000);
    rest.Restart(7800);  // the target could not be chosen just then
    EXPECT_EQ(rest.TakeChosen(8000, length), nullptr);
    EXPECT_EQ(rest.TakeChosen(8800, length), &b);
}

}  // namespace
