#include "toolkit/touch_pointer.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

using Kind = InputEvent::Kind;

// The game's window, 632 × 566, on a screen at factor 1 and, full screen, at factor 2.
constexpr Viewport kAsIs{1, {0, 0}};
constexpr Viewport kFullScreenTwice{2, {68, 34}};  // 1400 × 1200 pixels

struct Expected {
    Kind kind;
    Point at;
};

class TouchTest : public ::testing::Test {
protected:
    // The pointer events of one finger event on a window of `w` × `h` pixels.
    std::vector<InputEvent> Finger(FingerEvent::Kind kind, std::int64_t finger, float x, float y, int w = 632,
                                   int h = 566, Viewport view = kAsIs) {
        std::vector<InputEvent> out;
        touch.Translate({kind, finger, x, y}, w, h, view, out);
        return out;
    }
    static void ExpectEvents(const std::vector<InputEvent>& got, const std::vector<Expected>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, want[i].kind) << i;
            EXPECT_EQ(got[i].at, want[i].at) << i;
        }
    }
    TouchPointer touch;
};

TEST_F(TouchTest, ATapMovesThePointerThenPressesAndReleasesWhereItTouched) {
    ExpectEvents(Finger(FingerEvent::Kind::Down, 7, 0.5f, 0.25f), {{Kind::MouseMove, {316, 141}}, {Kind::MouseDown, {316, 141}}});
    ExpectEvents(Finger(FingerEvent::Kind::Up, 7, 0.5f, 0.25f), {{Kind::MouseUp, {316, 141}}});
}

TEST_F(TouchTest, TheFirstFingerPlaysTheMouseAndOthersMeanwhileDoNothing) {
    Finger(FingerEvent::Kind::Down, 1, 0.1f, 0.1f);
    EXPECT_TRUE(Finger(FingerEvent::Kind::Down, 2, 0.9f, 0.9f).empty());
    EXPECT_TRUE(Finger(FingerEvent::Kind::Motion, 2, 0.8f, 0.8f).empty());
    ExpectEvents(Finger(FingerEvent::Kind::Motion, 1, 0.25f, 0.5f), {{Kind::MouseMove, {158, 283}}});
    EXPECT_TRUE(Finger(FingerEvent::Kind::Up, 2, 0.8f, 0.8f).empty());
    ExpectEvents(Finger(FingerEvent::Kind::Up, 1, 0.25f, 0.5f), {{Kind::MouseUp, {158, 283}}});
    // Once the first has lifted, the next finger down plays.
    ExpectEvents(Finger(FingerEvent::Kind::Down, 2, 0.0f, 0.0f), {{Kind::MouseMove, {0, 0}}, {Kind::MouseDown, {0, 0}}});
}

TEST_F(TouchTest, AFingerThatNeverTouchedDoesNotMoveThePointer) {
    EXPECT_TRUE(Finger(FingerEvent::Kind::Motion, 3, 0.5f, 0.5f).empty());
    EXPECT_TRUE(Finger(FingerEvent::Kind::Up, 3, 0.5f, 0.5f).empty());
}

TEST_F(TouchTest, PlacesGoThroughTheFrameLikeTheMouse) {
    // Full screen at factor 2: the frame's pixel (100, 50) covers window pixels 268..269, 134..135.
    ExpectEvents(Finger(FingerEvent::Kind::Down, 1, 269.5f / 1400, 134.5f / 1200, 1400, 1200, kFullScreenTwice),
                 {{Kind::MouseMove, {100, 50}}, {Kind::MouseDown, {100, 50}}});
    // On the margin around the frame, outside it.
    const std::vector<InputEvent> margin = Finger(FingerEvent::Kind::Motion, 1, 0.01f, 0.01f, 1400, 1200, kFullScreenTwice);
    ASSERT_EQ(margin.size(), 1u);
    EXPECT_LT(margin[0].at.x, 0);
    EXPECT_LT(margin[0].at.y, 0);
    Finger(FingerEvent::Kind::Up, 1, 0.01f, 0.01f, 1400, 1200, kFullScreenTwice);
    // The far edge itself lands on the last pixel.
    ExpectEvents(Finger(FingerEvent::Kind::Down, 2, 1.0f, 1.0f), {{Kind::MouseMove, {631, 565}}, {Kind::MouseDown, {631, 565}}});
}

}  // namespace
}  // namespace kw
