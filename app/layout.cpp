// The window as built, area by area. The order of creation is the order of the component
// list and, among the children of one container, the stacking from the bottom up.
#include <cstdio>
#include <string>
#include <utility>

#include "app/colours.h"
#include "app/form1.h"
#include "app/hidden_pictures.h"
#include "app/texts.h"
#include "game/rules/grid.h"
#include "game/rules/level.h"
#include "game/rules/questions.h"
#include "media/pictures.h"

using namespace kw;

TForm1* Form1 = nullptr;

namespace {

const Font kWindowFont{Typeface::MSSansSerif, 11, false};

// The three buttons of the window share one group, the three level buttons another.
constexpr int kButtonGroup = 2;
constexpr int kLevelGroup = 1;

// Cell 0's normal face is narrower than the others: a strip of its yellow face shows at
// its right edge too, wherever it stands.
constexpr int kCellZeroFaceWidth = 97;

void Place(Control* c, WinControl* parent, Rect at) {
    c->SetParent(parent);
    c->SetBounds(at);
}

SpeedButton* AddSpeedButton(TForm1& f, const char* name, WinControl* parent, Rect at, int group) {
    auto* b = f.Create<SpeedButton>(name);
    Place(b, parent, at);
    b->SetGroupIndex(group);
    b->SetFont(kWindowFont);
    return b;
}

Image* AddImage(TForm1& f, const char* name, WinControl* parent, Rect at) {
    auto* i = f.Create<Image>(name);
    Place(i, parent, at);
    i->SetPicture(PictureWhenShown(name));
    return i;
}

Panel* AddPanel(TForm1& f, const char* name, WinControl* parent, Rect at, TColor colour) {
    auto* p = f.Create<Panel>(name);
    Place(p, parent, at);
    p->SetColor(colour);
    return p;
}

// A label sizes itself to its caption, from its top-left corner.
struct LabelLook {
    Font font;
    TColor colour;
    bool transparent;
};

Label* AddLabel(TForm1& f, const char* name, WinControl* parent, int left, int top, const std::string& caption,
                const LabelLook& look) {
    auto* l = f.Create<Label>(name);
    Place(l, parent, {left, top, 0, 0});
    l->SetFont(look.font, look.colour);
    l->SetTransparent(look.transparent);
    l->SetCaption(caption);
    return l;
}

// --- The buttons and the banner

struct ButtonRow {
    SpeedButton* TForm1::*member;
    const char* name;
    Rect at;
    const char* caption;  // nullptr: the button shows its picture
    bool visible;
};
const ButtonRow kButtons[] = {
    {&TForm1::SpeedButton_Beenden, "SpeedButton_Beenden", {16, 8, 105, 57}, nullptr, true},
    {&TForm1::SpeedButton_Start, "SpeedButton_Start", {504, 476, 105, 57}, nullptr, true},
    // Never seen: pressed, it releases Start, the other button of its group.
    {&TForm1::SpeedButton1, "SpeedButton1", {476, 484, 23, 22}, "x", false},
};

void AddButtons(TForm1& f) {
    for (const ButtonRow& row : kButtons) {
        SpeedButton* b = AddSpeedButton(f, row.name, &f, row.at, kButtonGroup);
        if (row.caption)
            b->SetCaption(row.caption);
        else
            b->SetGlyph(PictureWhenShown(row.name));
        b->SetVisible(row.visible);
        f.*row.member = b;
    }
    f.Image_Anleitung = AddImage(f, "Image_Anleitung", &f, {176, 12, 293, 53});
    f.Image_Anleitung->SetTransparent(true);
}

// --- The clock's and the points' badges, and the point sum

// A badge: a silver rim with the yellow face inside it; its words lie on top.
struct BadgeRow {
    Shape* TForm1::*rim;
    const char* rimName;
    Shape* TForm1::*face;
    const char* faceName;
    int top;
};
constexpr int kBadgeLeft = 504;
constexpr int kBadgeWidth = 95, kBadgeHeight = 57;
constexpr int kBadgeFaceIn = 4;  // the face inside the rim, on every side

void AddBadge(TForm1& f, const BadgeRow& row) {
    auto* rim = f.Create<Shape>(row.rimName);
    Place(rim, &f, {kBadgeLeft, row.top, kBadgeWidth, kBadgeHeight});
    rim->SetBrushColor(colours::kBadgeRim);
    rim->SetPen(colours::kBadgeLine, 1);
    auto* face = f.Create<Shape>(row.faceName);
    Place(face, &f, {kBadgeLeft + kBadgeFaceIn, row.top + kBadgeFaceIn, kBadgeWidth - 2 * kBadgeFaceIn,
                     kBadgeHeight - 2 * kBadgeFaceIn});
    face->SetBrushColor(colours::kBadge);
    face->SetPen(colours::kBadgeLine, 2);
    f.*row.rim = rim;
    f.*row.face = face;
}

void AddBadges(TForm1& f) {
    const LabelLook clock{{Typeface::System, 27, true}, colours::kBadgeWords, true};
    const LabelLook points{{Typeface::Arial, 15, true}, colours::kBadgeWords, true};
    const LabelLook sum{kWindowFont, colours::kSumWords, false};
    AddBadge(f, {&TForm1::Shape1, "Shape1", &TForm1::Shape2, "Shape2", 8});
    f.Label_Uhr = AddLabel(f, "Label_Uhr", &f, 516, 20, "00:00", clock);
    AddBadge(f, {&TForm1::Shape3, "Shape3", &TForm1::Shape_Punkte, "Shape_Punkte", 364});
    f.Label_Punkte = AddLabel(f, "Label_Punkte", &f, 515, 384, PointsCaption(0), points);
    f.Label_Pointsum = AddLabel(f, "Label_Pointsum", &f, 528, 440, "0", sum);
    f.Label5 = AddLabel(f, "Label5", &f, 480, 440, Text(&WindowTexts::sum), sum);
}

// --- The curtains: orange panels without a bevel, their pictures filling them

Panel* AddCurtain(TForm1& f, const char* name, Rect at) {
    Panel* p = AddPanel(f, name, &f, at, colours::kCurtain);
    p->SetBevelOuter(Bevel::None);
    return p;
}

Rect Filling(Rect at) { return {0, 0, at.w, at.h}; }

void AddCurtains(TForm1& f) {
    const Rect lower{0, 304, 449, 215}, upper{28, 56, 430, 215};
    f.Panel_Vor2 = AddCurtain(f, "Panel_Vor2", lower);
    f.Image_VorNach_unten = AddImage(f, "Image_VorNach_unten", f.Panel_Vor2, Filling(lower));
    f.Image_VorNach_unten->SetTransparent(true);
    // The upper curtain says "Hallo" as they open and "bis bald" as they close.
    f.Panel_Vor1 = AddCurtain(f, "Panel_Vor1", upper);
    f.Image_Vor_oben = AddImage(f, "Image_Vor_oben", f.Panel_Vor1, Filling(upper));
    f.Image_Vor_oben->SetStretch(true);
    f.Image_Nach_Oben = AddImage(f, "Image_Nach_Oben", f.Panel_Vor1, Filling(upper));
    f.Image_Nach_Oben->SetStretch(true);
}

// --- The warnings

struct WarningLine {
    Label* TForm1::*member;
    const char* name;
    int left, top, height;
    const char* WindowTexts::*caption;
};
struct WarningRow {
    Panel* TForm1::*panel;
    const char* name;
    WarningLine lines[2];
};
const WarningRow kWarnings[] = {
    {&TForm1::Panel_NoMouseWarning,
     "Panel_NoMouseWarning",
     {{&TForm1::Label3, "Label3", 36, 20, 16, &WindowTexts::noMouse},
      {&TForm1::Label4, "Label4", 16, 52, 13, &WindowTexts::cannotBeUsed}}},
    {&TForm1::Panel_NoSoundWarning,
     "Panel_NoSoundWarning",
     {{&TForm1::Label1, "Label1", 28, 20, 13, &WindowTexts::noSoundCard},
      {&TForm1::Label2, "Label2", 16, 52, 13, &WindowTexts::cannotBeUsed}}},
};

void AddWarnings(TForm1& f) {
    for (const WarningRow& warning : kWarnings) {
        Panel* p = AddPanel(f, warning.name, &f, {92, 256, 320, 90}, colours::kWarning);
        for (const WarningLine& line : warning.lines) {
            Label* l = AddLabel(f, line.name, p, line.left, line.top, Text(line.caption),
                                {{Typeface::MSSansSerif, line.height, true}, colours::kWarningWords, false});
            // Another language's line stands in the middle, as the German ones nearly do.
            if (CurrentLanguage() != Language::German) l->SetLeft((p->Width() - l->Width()) / 2);
            f.*line.member = l;
        }
        f.*warning.panel = p;
    }
}

// --- The board: its frame, the hidden pictures and the cells

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void AddHiddenPictures(TForm1& f) {
    for (const HiddenPictureRow& row : kHiddenPictures) {
        if (row.picture == HiddenPicture::Cart)
            f.Image_Zahlenfeld = AddImage(f, "Image_Zahlenfeld", f.Panel1, {5, 5, 430, 430});
        Image* i = AddImage(f, row.name, f.Panel1, {row.left, 15, 410, 410});
        i->SetTransparent(true);
        i->SetVisible(row.shownAtStart);
        if (row.picture == HiddenPicture::Disc) {
            // The photograph keeps its shape, and a click on it goes past to the board.
            i->SetStretch(true);
            i->SetProportional(true);
            i->SetEnabled(false);
        }
        f.*row.member = i;
    }
}

// Cell n stands on slot n: the board first shows 0 to 15 in reading order.
void AddCells(TForm1& f) {
    for (int n = 0; n < kCells; ++n) {
        const std::string nn = TwoDigits(n);
        const SlotPosition home = HomePositions[n];
        Panel* p = AddPanel(f, ("Panel_Z" + nn).c_str(), f.Panel1, {home.left, home.top, kCellSize, kCellSize},
                            colours::kBoard);
        p->SetBevelInner(Bevel::Raised);
        p->SetTag(n);
        Image* lit = AddImage(f, ("Image_ZA" + nn).c_str(), p, {3, 3, 100, 100});
        lit->SetTag(n);
        Image* face = AddImage(f, ("Image_ZB" + nn).c_str(), p, {4, 4, n == 0 ? kCellZeroFaceWidth : 100, 100});
        face->SetTag(n);
        face->SetTwin(*lit);
        f.Panel_Z[n] = p;
        f.Image_ZA[n] = lit;
        f.Image_ZB[n] = face;
    }
}

void AddBoard(TForm1& f) {
    f.Panel2 = AddPanel(f, "Panel2", &f, {16, 76, 455, 457}, colours::kBoardFrame);
    f.Panel2->SetTag(kBoardFrameTag);
    f.Panel1 = AddPanel(f, "Panel1", f.Panel2, {8, 9, 438, 438}, colours::kBoard);
    f.Panel1->SetBevelOuter(Bevel::Lowered);
    f.Panel1->SetBevelInner(Bevel::Lowered);
    f.Panel1->SetBevelWidth(2);
    AddHiddenPictures(f);
    AddCells(f);
}

// --- The level box

// A level button's Tag is its level: the button last pressed sets GameState.Level.
struct LevelButtonRow {
    SpeedButton* TForm1::*member;
    const char* name;
    Level level;
    int top;
    bool down;
};
const LevelButtonRow kLevelButtons[] = {
    {&TForm1::SpeedButton_leicht, "SpeedButton_leicht", Level::Easy, 6, true},
    {&TForm1::SpeedButton_mittel, "SpeedButton_mittel", Level::Medium, 76, false},
    {&TForm1::SpeedButton_schwer, "SpeedButton_schwer", Level::Hard, 144, false},
};

void AddLevelBox(TForm1& f) {
    f.Panel3 = AddPanel(f, "Panel3", &f, {482, 80, 140, 210}, colours::kWindow);
    f.Panel3->SetBevelInner(Bevel::Lowered);
    for (const LevelButtonRow& row : kLevelButtons) {
        SpeedButton* b = AddSpeedButton(f, row.name, f.Panel3, {6, row.top, 127, 60}, kLevelGroup);
        b->SetGlyph(PictureWhenShown(row.name));
        b->SetTag(static_cast<int>(row.level));
        b->SetDown(row.down);
        f.*row.member = b;
    }
}

// --- The status bar, the progress bar and the timers

constexpr const char* kAddress = "kwendo@example.org";
constexpr int kGermanAddressGap = 22;  // spaces before the address

// The status bar's words, then spaces up to where the German line sets the address.
std::string StatusLine(const Font& font) {
    const std::string german = OwnTexts(Language::German).forPreschool + std::string(kGermanAddressGap, ' ');
    const int addressAt = MeasureText(german, font).width;
    std::string line = std::string(Text(&WindowTexts::forPreschool)) + ' ';
    while (MeasureText(line + ' ', font).width <= addressAt) line += ' ';
    return line + kAddress;
}

void AddBars(TForm1& f) {
    f.StatusBar1 = f.Create<StatusBar>("StatusBar1");
    Place(f.StatusBar1, &f, {0, 547, 632, 19});
    f.StatusBar1->SetFont(kWindowFont);
    // The version and the date are written at the window's creation.
    const std::pair<int, std::string> panels[] = {
        {50, ""}, {80, "  L. Quendt"}, {80, ""}, {80, ""}, {50, StatusLine(kWindowFont)}};
    for (const auto& [width, text] : panels) f.StatusBar1->AddPanel(width, text);
    f.ProgressBar1 = f.Create<ProgressBar>("ProgressBar1");
    Place(f.ProgressBar1, &f, {488, 320, 129, 14});
    f.ProgressBar1->SetRange(0, kQuestionsPerGame - 1);  // a step a question answered
}

struct TimerRow {
    Timer* TForm1::*member;
    const char* name;
    unsigned intervalMs;
    bool enabled;
};
// The blink hint's tick: a few blinks a second, quick enough to catch a child's eye.
constexpr unsigned kBlinkTickMs = 380;
// The scan and the dwell ring look at the time about 25 times a second, so that a step or
// a rest ends on time.
constexpr unsigned kAccessTickMs = 40;
const TimerRow kTimers[] = {
    {&TForm1::DelayTimer1, "DelayTimer1", 1000, true},
    {&TForm1::Timer1, "Timer1", 1000, true},
    {&TForm1::Timer_Next, "Timer_Next", 1000, true},
    {&TForm1::Timer_Blink, "Timer_Blink", kBlinkTickMs, true},
    {&TForm1::Timer_Scan, "Timer_Scan", kAccessTickMs, false},
    {&TForm1::Timer_Dwell, "Timer_Dwell", kAccessTickMs, false},
};

void AddTimers(TForm1& f) {
    for (const TimerRow& row : kTimers) {
        Timer* t = f.Create<Timer>(row.name);
        t->SetInterval(row.intervalMs);
        t->SetEnabled(row.enabled);
        f.*row.member = t;
    }
}

}  // namespace

TForm1::TForm1() : Form(nullptr, "Form1", 632, 566) {
    SetCaption(Text(&WindowTexts::caption));
    SetColor(colours::kWindow);
    SetFont(kWindowFont);
    if (auto icon = LoadIcon()) SetIcon(std::move(*icon));
    CreateComponents();
    BindEvents();
}

void TForm1::CreateComponents() {
    AddButtons(*this);
    AddBadges(*this);
    AddCurtains(*this);
    AddWarnings(*this);
    AddBoard(*this);
    AddLevelBox(*this);
    AddBars(*this);
    AddTimers(*this);
}
