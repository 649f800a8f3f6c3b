// The recorder's window as built, area by area: the voice along the top, the lines on the
// left, the chosen line's take on the right, the news along the bottom. As large as the game's
// window, in its colours.
#include <string>

#include "media/pictures.h"
#include "recorder/recorder_colours.h"
#include "recorder/recorder_texts.h"
#include "recorder/recorder_window.h"
#include "voice/spoken_lines.h"

using namespace kw;

namespace {

const Font kWindowFont{Typeface::MSSansSerif, 11, false};
const Font kBoldFont{Typeface::MSSansSerif, 11, true};
const Font kTakeFont{Typeface::Arial, 15, true};  // the take's own button stands out

// A row of the list of lines.
constexpr int kRowHeight = 19;
constexpr int kListInset = 2;

void Place(Control* c, WinControl* parent, Rect at) {
    c->SetParent(parent);
    c->SetBounds(at);
}

Panel* AddPanel(TRecorder& f, const std::string& name, WinControl* parent, Rect at, TColor colour) {
    auto* p = f.Create<Panel>(name);
    Place(p, parent, at);
    p->SetColor(colour);
    return p;
}

Label* AddLabel(TRecorder& f, const std::string& name, WinControl* parent, Point at, const Font& font,
                const std::string& caption = {}) {
    auto* l = f.Create<Label>(name);
    Place(l, parent, {at.x, at.y, 0, 0});
    l->SetFont(font, clWindowText);
    l->SetCaption(caption);
    return l;
}

SpeedButton* AddButton(TRecorder& f, const char* name, WinControl* parent, Rect at, const std::string& caption,
                       const Font& font = kWindowFont) {
    auto* b = f.Create<SpeedButton>(name);
    Place(b, parent, at);
    b->SetFont(font);
    b->SetCaption(caption);
    return b;
}

Edit* AddEdit(TRecorder& f, const char* name, WinControl* parent, Rect at) {
    auto* e = f.Create<Edit>(name);
    Place(e, parent, at);
    e->SetFont(kWindowFont);
    return e;
}

std::string Numbered(const char* family, std::size_t n) { return family + std::to_string(n); }

}  // namespace

// The window's areas in the order they are built, which is their stacking from the bottom up.
struct RecorderLayout {
    static void Voice(TRecorder& f) {
        f.Panel_Voice = AddPanel(f, "Panel_Voice", &f, {8, 8, 616, 60}, recorder_colours::kPanel);
        f.Label_Voice = AddLabel(f, "Label_Voice", f.Panel_Voice, {10, 11}, kBoldFont, Say(&RecorderTexts::voice));
        f.SpeedButton_PreviousVoice = AddButton(f, "SpeedButton_PreviousVoice", f.Panel_Voice, {76, 7, 24, 22}, "<");
        f.SpeedButton_PreviousVoice->SetTag(-1);
        f.Edit_Name = AddEdit(f, "Edit_Name", f.Panel_Voice, {104, 7, 240, 22});
        f.SpeedButton_NextVoice = AddButton(f, "SpeedButton_NextVoice", f.Panel_Voice, {348, 7, 24, 22}, ">");
        f.SpeedButton_NextVoice->SetTag(1);
        f.SpeedButton_GameVoice =
            AddButton(f, "SpeedButton_GameVoice", f.Panel_Voice, {446, 7, 160, 22}, Say(&RecorderTexts::gameVoice));
        f.Label_GameVoice = AddLabel(f, "Label_GameVoice", f.Panel_Voice, {104, 37}, kWindowFont);
    }

    static void Lines(TRecorder& f) {
        const auto lines = SpokenLines();
        const int rows = static_cast<int>(lines.size());
        f.Panel_Lines = AddPanel(f, "Panel_Lines", &f, {8, 76, 340, rows * kRowHeight + 2 * kListInset},
                                 recorder_colours::kRow);
        f.Panel_Lines->SetBevelOuter(Bevel::Lowered);
        for (int n = 0; n < rows; ++n) {
            const std::size_t i = static_cast<std::size_t>(n);
            Panel* row = AddPanel(f, Numbered("Panel_Line", i), f.Panel_Lines,
                                  {kListInset, kListInset + n * kRowHeight, 340 - 2 * kListInset, kRowHeight},
                                  recorder_colours::kRow);
            row->SetBevelOuter(Bevel::None);
            auto* mark = f.Create<Shape>(Numbered("Shape_Mark", i));
            Place(mark, row, {6, 4, 11, 11});
            Label* words = AddLabel(f, Numbered("Label_Line", i), row, {24, 3}, kWindowFont,
                                    BuiltInWords(CurrentLanguage(), lines[i]));
            words->SetTransparent(true);
            for (Control* c : {static_cast<Control*>(row), static_cast<Control*>(mark), static_cast<Control*>(words)})
                c->SetTag(n);
            f.Panel_Line.push_back(row);
            f.Shape_Mark.push_back(mark);
            f.Label_Line.push_back(words);
        }
    }

    static void Take(TRecorder& f) {
        f.Panel_Take = AddPanel(f, "Panel_Take", &f, {356, 76, 268, f.Panel_Lines->Height()}, recorder_colours::kPanel);
        f.Label_LineOf = AddLabel(f, "Label_LineOf", f.Panel_Take, {12, 10}, kBoldFont);
        f.Label_Words = AddLabel(f, "Label_Words", f.Panel_Take, {12, 30}, kWindowFont);
        f.SpeedButton_Record =
            AddButton(f, "SpeedButton_Record", f.Panel_Take, {12, 56, 244, 36}, Say(&RecorderTexts::record), kTakeFont);
        f.SpeedButton_Listen =
            AddButton(f, "SpeedButton_Listen", f.Panel_Take, {12, 100, 244, 28}, Say(&RecorderTexts::listen));
        f.SpeedButton_BuiltIn =
            AddButton(f, "SpeedButton_BuiltIn", f.Panel_Take, {12, 134, 244, 28}, Say(&RecorderTexts::listenBuiltIn));
        f.Label_Level = AddLabel(f, "Label_Level", f.Panel_Take, {12, 176}, kWindowFont, Say(&RecorderTexts::level));
        f.ProgressBar_Level = f.Create<ProgressBar>("ProgressBar_Level");
        Place(f.ProgressBar_Level, f.Panel_Take, {12, 192, 244, 16});
        f.ProgressBar_Level->SetRange(0, 100);
        f.Label_State = AddLabel(f, "Label_State", f.Panel_Take, {12, 216}, kBoldFont);
        f.Label_Take = AddLabel(f, "Label_Take", f.Panel_Take, {12, 236}, kWindowFont);
    }

    static void File(TRecorder& f) {
        f.Label_File = AddLabel(f, "Label_File", f.Panel_Take, {12, 304}, kBoldFont, Say(&RecorderTexts::file));
        f.Edit_File = AddEdit(f, "Edit_File", f.Panel_Take, {12, 320, 244, 22});
        f.Label_FileHint = AddLabel(f, "Label_FileHint", f.Panel_Take, {12, 346}, kWindowFont);
        f.SpeedButton_Export =
            AddButton(f, "SpeedButton_Export", f.Panel_Take, {12, 368, 119, 28}, Say(&RecorderTexts::exportVoice));
        f.SpeedButton_Import =
            AddButton(f, "SpeedButton_Import", f.Panel_Take, {137, 368, 119, 28}, Say(&RecorderTexts::importVoice));
    }

    static void News(TRecorder& f) {
        f.Panel_News = AddPanel(f, "Panel_News", &f, {8, 508, 616, 50}, recorder_colours::kNews);
        f.Panel_News->SetBevelOuter(Bevel::Lowered);
        f.Label_News = AddLabel(f, "Label_News", f.Panel_News, {12, 18}, kBoldFont);
        f.Label_News->SetTransparent(true);
    }

    static void Timers(TRecorder& f) {
        // Ticks while a take goes on or a line plays: the meter moves, the take is judged.
        f.Timer_Take = f.Create<Timer>("Timer_Take");
        f.Timer_Take->SetInterval(kPlatformTickMs);
        f.Timer_Take->SetEnabled(false);
    }
};

TRecorder::TRecorder(RecorderParts parts)
    : Form(nullptr, "Recorder", kWidth, kHeight),
      parts_(std::move(parts)),
      recorder_(parts_.store, parts_.microphone, parts_.speaker) {
    SetCaption(Say(&RecorderTexts::caption));
    SetColor(recorder_colours::kWindow);
    SetFont(kWindowFont);
    if (auto icon = LoadIcon()) SetIcon(std::move(*icon));
    Build();
    BindEvents();
}

void TRecorder::Build() {
    RecorderLayout::Voice(*this);
    RecorderLayout::Lines(*this);
    RecorderLayout::Take(*this);
    RecorderLayout::File(*this);
    RecorderLayout::News(*this);
    RecorderLayout::Timers(*this);
}
