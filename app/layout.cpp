// The window as built, component by component in list order.
#include <cstdio>
#include <string>

#include "app/colours.h"
#include "app/form1.h"
#include "app/hidden_pictures.h"
#include "app/texts.h"
#include "game/board.h"
#include "game/level.h"
#include "game/questions.h"
#include "media/pictures.h"

using namespace kw;

TForm1* Form1 = nullptr;

namespace {

const Font kWindowFont{Typeface::MSSansSerif, 11, false};

// How often the scan and the dwell ring look at the time: about 25 times a second.
constexpr unsigned kAccessTickMs = 40;

// Cell 0's normal face is narrower than the others: a strip of its yellow face shows at
// its right edge too, wherever it stands.
constexpr int kCellZeroFaceWidth = 97;

// The blink hint's tick: a few blinks a second, quick enough to catch a child's eye.
constexpr unsigned kBlinkTickMs = 380;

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

struct WarningLine {
    Label* TForm1::*member;
    const char* name;
    int left, top, height;
    const char* WindowTexts::*caption;
};

constexpr const char* kAddress = "kwendo@example.org";
constexpr int kGermanAddressGap = 22;  // spaces before the address

// The status bar's words, then spaces up to where the German line sets the address.
std::string StatusLine(const kw::Font& font) {
    const std::string german = OwnTexts(Language::German).forPreschool + std::string(kGermanAddressGap, ' ');
    const int addressAt = MeasureText(german, font).width;
    std::string line = std::string(Text(&WindowTexts::forPreschool)) + ' ';
    while (MeasureText(line + ' ', font).width <= addressAt) line += ' ';
    return line + kAddress;
}

std::string TwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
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
    auto place = [](Control* c, WinControl* parent, int left, int top, int width, int height) {
        c->SetParent(parent);
        c->SetBounds({left, top, width, height});
    };
    auto speedButton = [&](const char* name, WinControl* parent, int left, int top, int width, int height,
                           int group) {
        auto* b = Create<SpeedButton>(name);
        place(b, parent, left, top, width, height);
        b->SetGroupIndex(group);
        b->SetFont(kWindowFont);
        return b;
    };
    auto image = [&](const char* name, WinControl* parent, int left, int top, int width, int height) {
        auto* i = Create<Image>(name);
        place(i, parent, left, top, width, height);
        i->SetPicture(PictureWhenShown(name));
        return i;
    };
    auto badge = [&](const char* outer, const char* inner, int top) {
        auto* o = Create<Shape>(outer);
        place(o, this, 504, top, 95, 57);
        o->SetBrushColor(colours::kBadgeRim);
        o->SetPen(colours::kBadgeLine, 1);
        auto* i = Create<Shape>(inner);
        place(i, this, 508, top + 4, 87, 49);
        i->SetBrushColor(colours::kBadge);
        i->SetPen(colours::kBadgeLine, 2);
        return std::pair{o, i};
    };
    auto label = [&](const char* name, WinControl* parent, int left, int top, const char* caption,
                     const kw::Font& font, TColor colour, bool transparent) {
        auto* l = Create<Label>(name);
        place(l, parent, left, top, 0, 0);
        l->SetFont(font, colour);
        l->SetTransparent(transparent);
        l->SetCaption(caption);
        return l;
    };
    auto panel = [&](const char* name, WinControl* parent, int left, int top, int width, int height,
                     TColor colour) {
        auto* p = Create<Panel>(name);
        place(p, parent, left, top, width, height);
        p->SetColor(colour);
        return p;
    };
    auto warning = [&](const char* name, std::initializer_list<WarningLine> lines) {
        auto* p = panel(name, this, 92, 256, 320, 90, colours::kWarning);
        for (const WarningLine& line : lines) {
            Label* l = label(line.name, p, line.left, line.top, Text(line.caption),
                             {Typeface::MSSansSerif, line.height, true}, colours::kWarningWords, false);
            // Another language's line stands in the middle, as the German ones nearly do.
            if (CurrentLanguage() != Language::German) l->SetLeft((p->Width() - l->Width()) / 2);
            this->*line.member = l;
        }
        return p;
    };

    SpeedButton_Beenden = speedButton("SpeedButton_Beenden", this, 16, 8, 105, 57, 2);
    SpeedButton_Beenden->SetGlyph(PictureWhenShown("SpeedButton_Beenden"));
    SpeedButton_Start = speedButton("SpeedButton_Start", this, 504, 476, 105, 57, 2);
    SpeedButton_Start->SetGlyph(PictureWhenShown("SpeedButton_Start"));
    SpeedButton1 = speedButton("SpeedButton1", this, 476, 484, 23, 22, 2);
    SpeedButton1->SetCaption("x");
    SpeedButton1->SetVisible(false);

    Image_Anleitung = image("Image_Anleitung", this, 176, 12, 293, 53);
    Image_Anleitung->SetTransparent(true);

    std::tie(Shape1, Shape2) = badge("Shape1", "Shape2", 8);
    Label_Uhr = label("Label_Uhr", this, 516, 20, "00:00", {Typeface::System, 27, true}, colours::kBadgeWords, true);
    std::tie(Shape3, Shape_Punkte) = badge("Shape3", "Shape_Punkte", 364);
    Label_Punkte = label("Label_Punkte", this, 515, 384, PointsCaption(0).c_str(), {Typeface::Arial, 15, true}, colours::kBadgeWords, true);
    Label_Pointsum = label("Label_Pointsum", this, 528, 440, "0", kWindowFont, colours::kSumWords, false);
    Label5 = label("Label5", this, 480, 440, Text(&WindowTexts::sum), kWindowFont, colours::kSumWords, false);

    Panel_Vor2 = panel("Panel_Vor2", this, 0, 304, 449, 215, colours::kCurtain);
    Panel_Vor2->SetBevelOuter(Bevel::None);
    Image_VorNach_unten = image("Image_VorNach_unten", Panel_Vor2, 0, 0, 449, 215);
    Image_VorNach_unten->SetTransparent(true);
    Panel_Vor1 = panel("Panel_Vor1", this, 28, 56, 430, 215, colours::kCurtain);
    Panel_Vor1->SetBevelOuter(Bevel::None);
    Image_Vor_oben = image("Image_Vor_oben", Panel_Vor1, 0, 0, 430, 215);
    Image_Vor_oben->SetStretch(true);
    Image_Nach_Oben = image("Image_Nach_Oben", Panel_Vor1, 0, 0, 430, 215);
    Image_Nach_Oben->SetStretch(true);

    Panel_NoMouseWarning = warning("Panel_NoMouseWarning",
                                   {{&TForm1::Label3, "Label3", 36, 20, 16, &WindowTexts::noMouse},
                                    {&TForm1::Label4, "Label4", 16, 52, 13, &WindowTexts::cannotBeUsed}});
    Panel_NoSoundWarning = warning("Panel_NoSoundWarning",
                                   {{&TForm1::Label1, "Label1", 28, 20, 13, &WindowTexts::noSoundCard},
                                    {&TForm1::Label2, "Label2", 16, 52, 13, &WindowTexts::cannotBeUsed}});

    Panel2 = panel("Panel2", this, 16, 76, 455, 457, colours::kBoardFrame);
    Panel2->SetTag(1);
    Panel1 = panel("Panel1", Panel2, 8, 9, 438, 438, colours::kBoard);
    Panel1->SetBevelOuter(Bevel::Lowered);
    Panel1->SetBevelInner(Bevel::Lowered);
    Panel1->SetBevelWidth(2);

    for (const HiddenPictureRow& row : kHiddenPictures) {
        if (row.picture == HiddenPicture::Cart) Image_Zahlenfeld = image("Image_Zahlenfeld", Panel1, 5, 5, 430, 430);
        Image* i = image(row.name, Panel1, row.left, 15, 410, 410);
        i->SetTransparent(true);
        i->SetVisible(row.shownAtStart);
        if (row.picture == HiddenPicture::Disc) {
            // The photograph keeps its shape, and a click on it goes past to the board.
            i->SetStretch(true);
            i->SetProportional(true);
            i->SetEnabled(false);
        }
        this->*row.member = i;
    }

    // Cell n stands on slot n: the board first shows 0 to 15 in reading order.
    for (int n = 0; n < kCells; ++n) {
        std::string nn = TwoDigits(n);
        Panel_Z[n] = panel(("Panel_Z" + nn).c_str(), Panel1, HomePositions[n].left, HomePositions[n].top, kCellSize,
                           kCellSize, colours::kBoard);
        Panel_Z[n]->SetBevelInner(Bevel::Raised);
        Panel_Z[n]->SetTag(n);
        Image_ZA[n] = image(("Image_ZA" + nn).c_str(), Panel_Z[n], 3, 3, 100, 100);
        Image_ZA[n]->SetTag(n);
        Image_ZB[n] = image(("Image_ZB" + nn).c_str(), Panel_Z[n], 4, 4, n == 0 ? kCellZeroFaceWidth : 100, 100);
        Image_ZB[n]->SetTag(n);
        Image_ZB[n]->SetTwin(*Image_ZA[n]);
    }

    Panel3 = panel("Panel3", this, 482, 80, 140, 210, colours::kWindow);
    Panel3->SetBevelInner(Bevel::Lowered);
    for (const LevelButtonRow& row : kLevelButtons) {
        SpeedButton* b = speedButton(row.name, Panel3, 6, row.top, 127, 60, 1);
        b->SetGlyph(PictureWhenShown(row.name));
        b->SetTag(static_cast<int>(row.level));
        b->SetDown(row.down);
        this->*row.member = b;
    }

    StatusBar1 = Create<StatusBar>("StatusBar1");
    place(StatusBar1, this, 0, 547, 632, 19);
    StatusBar1->SetFont(kWindowFont);
    StatusBar1->AddPanel(50, "");
    StatusBar1->AddPanel(80, "  L. Quendt");
    StatusBar1->AddPanel(80, "");
    StatusBar1->AddPanel(80, "");
    StatusBar1->AddPanel(50, StatusLine(kWindowFont));

    ProgressBar1 = Create<ProgressBar>("ProgressBar1");
    place(ProgressBar1, this, 488, 320, 129, 14);
    ProgressBar1->SetRange(0, kQuestionsPerGame - 1);  // a step a question answered

    DelayTimer1 = Create<Timer>("DelayTimer1");
    Timer1 = Create<Timer>("Timer1");
    Timer_Next = Create<Timer>("Timer_Next");
    Timer_Blink = Create<Timer>("Timer_Blink");
    Timer_Blink->SetInterval(kBlinkTickMs);
    // The scan and the dwell ring look often, so that a step or a rest ends on time.
    Timer_Scan = Create<Timer>("Timer_Scan");
    Timer_Scan->SetInterval(kAccessTickMs);
    Timer_Scan->SetEnabled(false);
    Timer_Dwell = Create<Timer>("Timer_Dwell");
    Timer_Dwell->SetInterval(kAccessTickMs);
    Timer_Dwell->SetEnabled(false);
}

void TForm1::BindEvents() {
    auto bind = [this](void (TForm1::*handler)(Component*)) {
        return [this, handler](Component* sender) { (this->*handler)(sender); };
    };
    auto bindMove = [this](void (TForm1::*handler)(Component*, int, int)) {
        return [this, handler](Component* sender, int x, int y) { (this->*handler)(sender, x, y); };
    };
    OnCreate = bind(&TForm1::FormCreate);
    OnShow = bind(&TForm1::FormShow);
    OnPaint = bind(&TForm1::FormPaint);
    OnMouseMove = bindMove(&TForm1::FormMouseMove);
    SpeedButton_Beenden->OnClick = bind(&TForm1::SpeedButton_BeendenClick);
    SpeedButton_Start->OnClick = bind(&TForm1::SpeedButton_StartClick);
    Panel_NoMouseWarning->OnClick = bind(&TForm1::Panel_NoMouseWarningClick);
    Panel_NoSoundWarning->OnClick = bind(&TForm1::Panel_NoSoundWarningClick);
    Panel2->OnMouseMove = bindMove(&TForm1::Panel1MouseMove);
    Panel1->OnMouseMove = bindMove(&TForm1::Panel1MouseMove);
    for (int n = 0; n < kCells; ++n) {
        Image_ZA[n]->OnClick = bind(&TForm1::Image_ZA00Click);
        Image_ZB[n]->OnClick = bind(&TForm1::Image_ZA00Click);
        Image_ZB[n]->OnMouseMove = bindMove(&TForm1::Image_ZB00MouseMove);
    }
    for (SpeedButton* level : {SpeedButton_leicht, SpeedButton_mittel, SpeedButton_schwer})
        level->OnClick = bind(&TForm1::SpeedButton_leichtClick);
    DelayTimer1->OnTimer = bind(&TForm1::DelayTimer1Timer);
    Timer1->OnTimer = bind(&TForm1::Timer1Timer);
    Timer_Next->OnTimer = bind(&TForm1::Timer_NextTimer);
    Timer_Blink->OnTimer = bind(&TForm1::Timer_BlinkTimer);
    Timer_Scan->OnTimer = bind(&TForm1::Timer_ScanTimer);
    Timer_Dwell->OnTimer = bind(&TForm1::Timer_DwellTimer);
    OnInput = [this](const InputEvent& e) { return FormInput(e); };
}
