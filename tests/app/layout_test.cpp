// The window as built: every component where the layout puts it, in list order.
#include <map>

#include "form_fixture.h"
#include "game/board.h"

using namespace kw;

namespace {

// One expected component. Where width is -1, the height is not compared either; the test then only
// asks that both are positive, since the text and its font decide them.
struct Row {
    const char* name;
    const char* parent;
    int left, top, width, height;  // width -1: sized by its text
    bool visible;
    int tag;
};

// Everything but the cells, in list order.
const Row kLayout[] = {
    {"SpeedButton_Beenden", "Form1", 16, 8, 105, 57, true, 0},
    {"SpeedButton_Start", "Form1", 504, 476, 105, 57, true, 0},
    {"SpeedButton1", "Form1", 476, 484, 23, 22, false, 0},
    {"Image_Anleitung", "Form1", 176, 12, 293, 53, true, 0},
    {"Shape1", "Form1", 504, 8, 95, 57, true, 0},
    {"Shape2", "Form1", 508, 12, 87, 49, true, 0},
    {"Label_Uhr", "Form1", 516, 20, -1, -1, true, 0},
    {"Shape3", "Form1", 504, 364, 95, 57, true, 0},
    {"Shape_Punkte", "Form1", 508, 368, 87, 49, true, 0},
    {"Label_Punkte", "Form1", 515, 384, -1, -1, true, 0},
    {"Label_Pointsum", "Form1", 528, 440, -1, -1, true, 0},
    {"Label5", "Form1", 480, 440, -1, -1, true, 0},
    {"Panel_Vor2", "Form1", 28, 304, 430, 215, true, 0},  // as start-up places it
    {"Image_VorNach_unten", "Panel_Vor2", 0, 0, 449, 215, true, 0},
    {"Panel_Vor1", "Form1", 28, 90, 430, 215, true, 0},
    {"Image_Vor_oben", "Panel_Vor1", 0, 0, 430, 215, true, 0},
    {"Image_Nach_Oben", "Panel_Vor1", 0, 0, 430, 215, false, 0},
    {"Panel_NoMouseWarning", "Form1", 92, 256, 320, 90, true, 0},
    {"Label3", "Panel_NoMouseWarning", 36, 20, -1, -1, true, 0},
    {"Label4", "Panel_NoMouseWarning", 16, 52, -1, -1, true, 0},
    {"Panel_NoSoundWarning", "Form1", 92, 256, 320, 90, true, 0},
    {"Label1", "Panel_NoSoundWarning", 28, 20, -1, -1, true, 0},
    {"Label2", "Panel_NoSoundWarning", 16, 52, -1, -1, true, 0},
    {"Panel2", "Form1", 16, 76, 455, 457, true, 1},
    {"Panel1", "Panel2", 8, 9, 438, 438, true, 0},
    {"Image_Scheibe", "Panel1", 18, 15, 410, 410, true, 0},
    {"Image_Frosch", "Panel1", 15, 15, 410, 410, false, 0},
    {"Image_Haase", "Panel1", 15, 15, 410, 410, false, 0},
    {"Image_Pferd", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Apfel", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Rind", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Kaktus", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_LBallons", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Schwan", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Ente", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Torte", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Lamm", "Panel1", 15, 15, 410, 410, true, 0},
    {"Image_Zahlenfeld", "Panel1", 5, 5, 430, 430, true, 0},
    {"Image_Wagen", "Panel1", 15, 15, 410, 410, true, 0},
    // the 48 components of the cells follow here
    {"Panel3", "Form1", 482, 80, 140, 210, true, 0},
    {"SpeedButton_leicht", "Panel3", 6, 6, 127, 60, true, 0},
    {"SpeedButton_mittel", "Panel3", 6, 76, 127, 60, true, 1},
    {"SpeedButton_schwer", "Panel3", 6, 144, 127, 60, true, 2},
    {"StatusBar1", "Form1", 0, 547, 632, 19, true, 0},
    {"ProgressBar1", "Form1", 488, 320, 129, 14, true, 0},
};

// The rows of kLayout before Panel3 fill positions 0 to 38. The cells take the next 48, which puts
// Panel3 at 87. A component added ahead of the cells shifts this number.
constexpr int kFirstCell = 39;  // list position of Panel_Z00

// Pads the number to two digits, as the component names do: "Image_ZB" with 7 gives "Image_ZB07".
// The longest prefix used here needs 11 bytes with its terminator, so the buffer does not cut a
// name short.
std::string CellName(const char* prefix, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
    return buf;
}

}  // namespace

// Uses the window as FormTest builds it: a mouse reported present, FormCreate run, but
// ShowMainForm not called. The visible flags in the table describe that moment, with curtains and
// warning panels still up.
class LayoutTest : public FormTest {};

TEST_F(LayoutTest, EveryComponentStandsWhereTheLayoutPutsIt) {
    std::map<std::string, Control*> byName;
    // The component list also holds the timers, which are not controls; the cast drops them here,
    // and the next test checks their place in the list.
    for (int i = 0; i < Form1->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<Control*>(Form1->Components(i))) byName[c->Name()] = c;
    for (const Row& row : kLayout) {
        SCOPED_TRACE(row.name);
        // Stops before the lookup below, because operator[] would add a null entry for an unknown
        // name and the test would then dereference it.
        ASSERT_TRUE(byName.count(row.name));
        Control* c = byName[row.name];
        ASSERT_NE(c->Parent(), nullptr);
        EXPECT_EQ(c->Parent()->Name(), row.parent);
        EXPECT_EQ(c->Left(), row.left);
        EXPECT_EQ(c->Top(), row.top);
        if (row.width >= 0) {
            EXPECT_EQ(c->Width(), row.width);
            EXPECT_EQ(c->Height(), row.height);
        } else {
            EXPECT_GT(c->Width(), 0);
            EXPECT_GT(c->Height(), 0);
        }
        EXPECT_EQ(c->Visible(), row.visible);
        EXPECT_EQ(c->Tag(), row.tag);
    }
    // The table has no column for the enabled state, so this exception is checked by itself.
    EXPECT_FALSE(Form1->Image_Scheibe->Enabled());
}

TEST_F(LayoutTest, TheListHoldsEveryContainerFollowedByItsChildren) {
    std::vector<std::string> expected;
    for (const Row& row : kLayout) {
        // The cells are left out of kLayout and inserted just before Panel3, three components for
        // each: Panel_Z00, Image_ZA00, Image_ZB00, then Panel_Z01 and so on.
        if (std::string(row.name) == "Panel3")
            for (int n = 0; n < 16; ++n)
                for (const char* prefix : {"Panel_Z", "Image_ZA", "Image_ZB"}) expected.push_back(CellName(prefix, n));
        expected.push_back(row.name);
    }
    // The timers close the list in this order. Together with 45 table rows and 48 cell components
    // that makes 99 entries.
    for (const char* timer : {"DelayTimer1", "Timer1", "Timer_Next", "Timer_Blink", "Timer_Scan", "Timer_Dwell"})
        expected.push_back(timer);
    std::vector<std::string> names;
    for (int i = 0; i < Form1->ComponentCount(); ++i) names.push_back(Form1->Components(i)->Name());
    // Comparing the whole lists catches an extra, lost or swapped component, which a lookup by
    // name would not.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(Form1->Components(kFirstCell)->Name(), "Panel_Z00");
}

TEST_F(LayoutTest, CellsStandOnTheirHomeSlotsWithTwoFacesEach) {
    for (int n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        Panel* p = Form1->Panel_Z[n];
        EXPECT_EQ(p->Parent(), Form1->Panel1);
        // HomePositions is relative to Panel1, as Bounds is. The window coordinates are checked
        // after the loop.
        EXPECT_EQ(p->Bounds(), (Rect{HomePositions[n].left, HomePositions[n].top, 106, 106}));
        // Panel and both faces carry the cell's number as their tag, so whichever of the three is
        // at hand leads to the same cell.
        EXPECT_EQ(p->Tag(), n);
        EXPECT_EQ(Form1->Image_ZA[n]->Bounds(), (Rect{3, 3, 100, 100}));
        // The second face of cell 0 is 97 wide; the other fifteen are 100.
        EXPECT_EQ(Form1->Image_ZB[n]->Bounds(), (Rect{4, 4, n == 0 ? 97 : 100, 100}));
        EXPECT_EQ(Form1->Image_ZA[n]->Tag(), n);
        EXPECT_EQ(Form1->Image_ZB[n]->Tag(), n);
        // Stacking lists from bottom to top, so Image_ZB has to lie in front of Image_ZA. The
        // false argument keeps children that are not windowed in the list.
        EXPECT_EQ(Stacking(p, false), (std::vector<std::string>{CellName("Image_ZA", n), CellName("Image_ZB", n)}));
    }
    // The cell grid fills Panel1 inside its 4-px frame: window x 28..457, y 89..518.
    EXPECT_EQ(Form1->Panel_Z[0]->WindowRect().x, 28);
    // The offsets add up through the parents: 76 for Panel2, 9 for Panel1 and 4 for the frame give
    // 89. Across, 16 + 8 + 4 gives 28.
    EXPECT_EQ(Form1->Panel_Z[0]->WindowRect().y, 89);
    // Right() is one past the last column, hence the - 1. Columns 28 to 457 are 430 pixels, which
    // is Panel1's 438 less 4 on each side.
    EXPECT_EQ(Form1->Panel_Z[15]->WindowRect().Right() - 1, 457);
    EXPECT_EQ(Form1->Panel_Z[15]->WindowRect().Bottom() - 1, 518);
}

TEST_F(LayoutTest, TheWindowAndItsFixedTexts) {
    // The texts are the German ones although no language is set here, so this test relies on other
    // tests putting German back when they finish.
    EXPECT_EQ(Form1->Caption(), "  Fimbo findet Zahlen mit Kwendo");
    EXPECT_EQ(Form1->Width(), 632);
    EXPECT_EQ(Form1->Height(), 566);
    EXPECT_EQ(Form1->Color(), clMoneyGreen);
    EXPECT_EQ(Form1->Label_Uhr->Caption(), "00:00");
    EXPECT_EQ(Form1->Label_Punkte->Caption(), "0 Punkte");
    EXPECT_EQ(Form1->Label_Pointsum->Caption(), "0");
    EXPECT_EQ(Form1->Label5->Caption(), "Summe ");
    EXPECT_EQ(Form1->Label3->Caption(), "Es wurde keine Maus gefunden.");
    EXPECT_EQ(Form1->Label4->Caption(), "Das Programm kann nicht genutzt werden.");
    EXPECT_EQ(Form1->Label1->Caption(), "Es wurde keine Soundkarte gefunden.");
    EXPECT_EQ(Form1->StatusBar1->PanelText(1), "  L. Quendt");
    // The 22 spaces are part of the expected text. They set the distance to what follows in the
    // same panel, which is not checked here.
    EXPECT_TRUE(Form1->StatusBar1->PanelText(4).starts_with(" Software für Vorschulkinder" + std::string(22, ' ')));
    // The last panel reaches the right edge of the bar from x 290.
    EXPECT_EQ(Form1->StatusBar1->PanelRect(4), (Rect{290, 0, 342, 19}));
    EXPECT_EQ(Form1->ProgressBar1->Position(), 0);
    // The blink tests let 380 ms pass for each tick they count, so a different interval would
    // upset their tick numbers.
    EXPECT_EQ(Form1->Timer_Blink->Interval(), 380u);
}

TEST_F(LayoutTest, ButtonGroupsAsBuilt) {
    // Agrees with the zeroed GameState, in which Level is 0, the easy level.
    EXPECT_TRUE(Form1->SpeedButton_leicht->Down());
    EXPECT_FALSE(Form1->SpeedButton_mittel->Down());
    EXPECT_FALSE(Form1->SpeedButton_schwer->Down());
    // Sharing one nonzero group index is what makes the three levels exclude each other: pressing
    // one releases the others.
    for (SpeedButton* b : {Form1->SpeedButton_leicht, Form1->SpeedButton_mittel, Form1->SpeedButton_schwer})
        EXPECT_EQ(b->GroupIndex(), 1);
    // Setting SpeedButton_Start down and then SpeedButton1 leaves no visible button of group 2 down.
    Form1->SpeedButton_Start->SetDown(true);
    // The order matters: the second call takes the down state away from SpeedButton_Start.
    // SpeedButton1 is hidden in the layout, so neither visible button looks pressed afterwards.
    Form1->SpeedButton1->SetDown(true);
    EXPECT_FALSE(Form1->SpeedButton_Start->Down());
    EXPECT_FALSE(Form1->SpeedButton_Beenden->Down());
}

TEST_F(LayoutTest, ALabelGrowsToTheRightFromItsFixedLeftEdge) {
    Label* points = Form1->Label_Punkte;
    // Measured while the caption is still "0 Punkte"; the longer caption then has to widen the
    // label while its left edge stays at 515.
    int narrow = points->Width();
    points->SetCaption("125 Punkte");
    EXPECT_EQ(points->Left(), 515);
    EXPECT_GT(points->Width(), narrow);
}
