// Which control lies on top, and which one a pointer event reaches.
#include <utility>
#include <vector>

#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/speed_button.h"
#include "toolkit_fixture.h"

using namespace kw;

namespace {

std::vector<std::string> Names(const std::vector<Control*>& controls) {
    std::vector<std::string> names;
    for (Control* c : controls) names.push_back(c->Name());
    return names;
}

}  // namespace

class StackingTest : public ToolkitTest {};

TEST_F(StackingTest, WindowedChildrenLieAboveGraphicOnesWhateverTheListOrder) {
    Make<Panel>("P1", form, {0, 0, 50, 50});
    Make<Image>("I1", form, {0, 0, 50, 50});
    Make<Panel>("P2", form, {0, 0, 50, 50});
    Make<Label>("L1", form, {0, 0, 50, 50});
    EXPECT_EQ(Names(form->StackingOrder()), (std::vector<std::string>{"I1", "L1", "P1", "P2"}));
}

TEST_F(StackingTest, BringToFrontAndSendToBackMoveWithinTheOwnClassOnly) {
    auto* p1 = Make<Panel>("P1", form, {0, 0, 50, 50});
    auto* i1 = Make<Image>("I1", form, {0, 0, 50, 50});
    Make<Panel>("P2", form, {0, 0, 50, 50});
    auto* i2 = Make<Image>("I2", form, {0, 0, 50, 50});
    i1->BringToFront();
    p1->BringToFront();
    EXPECT_EQ(Names(form->StackingOrder()), (std::vector<std::string>{"I2", "I1", "P2", "P1"}));
    p1->SendToBack();
    i1->SendToBack();
    EXPECT_EQ(Names(form->StackingOrder()), (std::vector<std::string>{"I1", "I2", "P1", "P2"}));
    // A graphic child brought to the front still lies beneath every windowed sibling.
    i2->BringToFront();
    EXPECT_EQ(form->ControlAt({10, 10})->Name(), "P2");
}

TEST_F(StackingTest, ShowingAControlKeepsItsPlaceInTheStacking) {
    auto* a = Make<Panel>("A", form, {0, 0, 50, 50});
    Make<Panel>("B", form, {0, 0, 50, 50});
    a->SetVisible(false);
    a->SetVisible(true);
    EXPECT_EQ(form->ControlAt({5, 5})->Name(), "B");
}

class RoutingTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        board = Make<Panel>("Board", form, {20, 20, 120, 100});
        picture = Make<Image>("Picture", board, {40, 10, 40, 60});
        disabledPicture = Make<Image>("Disabled", board, {85, 10, 30, 60});
        disabledPicture->SetEnabled(false);
        cell = Make<Panel>("Cell", board, {0, 0, 30, 30});
        face = Make<Image>("Face", cell, {2, 2, 26, 26});
        shape = Make<Shape>("Badge", form, {150, 10, 40, 30});
        label = Make<Label>("Caption", form, {150, 100, 0, 0});
        label->SetCaption("0 Punkte");
    }
    std::string At(int x, int y) {
        Control* c = form->ControlAt({x, y});
        return c ? c->Name() : "";
    }

    Panel* board;
    Image* picture;
    Image* disabledPicture;
    Panel* cell;
    Image* face;
    Shape* shape;
    Label* label;
};

TEST_F(RoutingTest, TheTopmostVisibleEnabledControlTakesThePointer) {
    struct Case {
        int x, y;
        const char* expected;
    } cases[] = {
        {25, 25, "Face"},      // a face above its panel and everything beneath
        {21, 21, "Cell"},      // the cell's own frame around the face
        {70, 40, "Picture"},   // a shown picture takes the pointer, transparent or not
        {110, 40, "Board"},    // a disabled picture is passed over
        {130, 110, "Board"},   // where nothing covers the board
        {5, 5, "TestForm"},    // the window itself, where nothing covers it
        {160, 20, "Badge"},    // shapes cover the window
        {152, 104, "Caption"}, // labels cover the window
        {250, 20, ""},         // outside the window
    };
    for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(RoutingTest, HiddenControlsAndTheirChildrenAreSkipped) {
    cell->SetVisible(false);
    EXPECT_EQ(At(25, 25), "Board");
    picture->SetVisible(false);
    EXPECT_EQ(At(70, 40), "Board");
}

TEST_F(RoutingTest, AMoveReachesOnlyTheTargetInItsOwnCoordinates) {
    std::vector<std::string> got;
    int gotX = -1, gotY = -1;
    face->OnMouseMove = [&](Component* s, int x, int y) {
        got.push_back(s->Name());
        gotX = x;
        gotY = y;
    };
    board->OnMouseMove = [&](Component* s, int, int) { got.push_back(s->Name()); };
    Application.ShowMainForm();
    backend.MoveTo(0, {25, 27});
    backend.MoveTo(0, {70, 40});  // over the picture, which has no handler: dropped
    Application.ProcessMessages();
    EXPECT_EQ(got, (std::vector<std::string>{"Face"}));
    EXPECT_EQ(gotX, 3);
    EXPECT_EQ(gotY, 5);
}

TEST_F(RoutingTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    int clicks = 0;
    face->OnClick = [&](Component*) { ++clicks; };
    Application.ShowMainForm();
    backend.ClickAt(0, {25, 25});
    backend.Schedule(0, {InputEvent::Kind::MouseDown, {25, 25}});
    backend.Schedule(0, {InputEvent::Kind::MouseUp, {110, 40}});  // released elsewhere
    Application.ProcessMessages();
    EXPECT_EQ(clicks, 1);
}

// Two faces of one cell, one above the other, swap while the button is down: the click goes
// to the face pressed. A release over anything else is no click, twin or not.
TEST_F(RoutingTest, APressReleasedOverTheTwinOfThePressedControlIsItsClick) {
    auto* top = Make<Image>("Top", cell, {2, 2, 26, 26});
    top->SetTwin(*face);
    auto* neighbour = Make<Image>("Neighbour", board, {50, 70, 26, 26});
    std::vector<std::string> clicked;
    for (Image* i : {face, top, neighbour}) i->OnClick = [&](Component* s) { clicked.push_back(s->Name()); };
    Application.ShowMainForm();
    struct Case {
        Image* shownAtPress;
        Point releasedAt;
        std::vector<std::string> expected;
    } cases[] = {
        {top, {25, 25}, {"Top"}},    // the top face hidden while held
        {face, {25, 25}, {"Face"}},  // the top face shown again while held
        {top, {60, 80}, {}},         // released over another control
        {face, {60, 80}, {}},
    };
    for (const Case& c : cases) {
        top->SetVisible(c.shownAtPress == top);
        backend.Schedule(0, {InputEvent::Kind::MouseDown, {25, 25}});
        Application.ProcessMessages();
        top->SetVisible(c.shownAtPress != top);
        backend.Schedule(0, {InputEvent::Kind::MouseUp, c.releasedAt});
        Application.ProcessMessages();
        EXPECT_EQ(std::exchange(clicked, {}), c.expected) << c.shownAtPress->Name();
    }
    EXPECT_EQ(face->Twin(), top);
}

class GroupTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        box = Make<Panel>("Box", form, {0, 0, 200, 150});
        for (int i = 0; i < 3; ++i) {
            buttons[i] = Make<SpeedButton>("B", box, {0, 40 * i, 60, 30});
            buttons[i]->SetGroupIndex(1);
        }
        other = Make<SpeedButton>("Other", box, {100, 0, 60, 30});
        other->SetGroupIndex(2);
        other->SetDown(true);
        buttons[0]->SetDown(true);
    }
    std::vector<bool> Downs() const { return {buttons[0]->Down(), buttons[1]->Down(), buttons[2]->Down()}; }

    Panel* box;
    SpeedButton* buttons[3];
    SpeedButton* other;
};

TEST_F(GroupTest, SettingOneDownReleasesTheOthersOfItsGroupOnly) {
    buttons[2]->SetDown(true);
    EXPECT_EQ(Downs(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(other->Down());
}

TEST_F(GroupTest, AButtonThatIsDownStaysDown) {
    buttons[0]->SetDown(false);
    EXPECT_EQ(Downs(), (std::vector<bool>{true, false, false}));
}

TEST_F(GroupTest, AClickPutsTheButtonDownBeforeItReportsTheClick) {
    std::vector<bool> seen;
    int clicks = 0;
    for (SpeedButton* b : buttons)
        b->OnClick = [&](Component*) {
            ++clicks;
            seen = Downs();
        };
    Application.ShowMainForm();
    backend.ClickAt(0, {10, 45});
    backend.ClickAt(0, {10, 45});  // the button already down: stays down, still reports
    Application.ProcessMessages();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}
