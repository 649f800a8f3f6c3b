// The ways in without a mouse: the keyboard's light, the scan of one switch or two, and the
// pointer that chooses by resting. Whatever they choose is clicked, so the game's own rules
// judge it as they judge the mouse.
#include "game/access_input.h"

#include "app/form1.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/rules/access.h"
#include "game/rules/light.h"
#include "game/rules/questions.h"
#include "toolkit/application.h"

namespace {

kw::Micros Now() { return kw::Application.GetClock().Now(); }
kw::Micros MsToMicros(unsigned ms) { return static_cast<kw::Micros>(ms) * 1000; }

// The cell standing on a slot, or -1 where the slot is empty (found, or still sliding).
int CellOnSlot(int slot) {
    for (int cell = 0; cell < kCells; ++cell) {
        const kw::Panel* p = CellPanel(cell);
        if (p->Visible() && p->Left() == HomePositions[slot].left && p->Top() == HomePositions[slot].top)
            return cell;
    }
    return -1;
}

OccupiedSlots Board() {
    OccupiedSlots board{};
    for (int slot = 0; slot < kCells; ++slot) board[slot] = CellOnSlot(slot) >= 0;
    return board;
}

kw::SpeedButton* ButtonOf(std::uint8_t index) {
    kw::SpeedButton* TForm1::*const buttons[kLitButtons] = {&TForm1::SpeedButton_Start, &TForm1::SpeedButton_leicht,
                                                              &TForm1::SpeedButton_mittel, &TForm1::SpeedButton_schwer,
                                                              &TForm1::SpeedButton_Beenden};
    return Form1->*buttons[index];
}

kw::Rect SlotRect(int slot) {
    const kw::Rect board = Form1->Panel1->WindowRect();
    return {board.x + HomePositions[slot].left, board.y + HomePositions[slot].top, kCellSize, kCellSize};
}

std::optional<kw::Rect> LitRect(Lit lit) {
    switch (lit.kind) {
        case Lit::Kind::Row:
            return SlotRect(lit.index * kBoardColumns).Union(SlotRect(lit.index * kBoardColumns + kBoardColumns - 1));
        case Lit::Kind::Cell:
            return SlotRect(lit.index);
        case Lit::Kind::Button:
            return ButtonOf(lit.index)->WindowRect();
        case Lit::Kind::Nothing:
            break;
    }
    return std::nullopt;
}

bool LightsSlot(Lit lit, int slot) {
    return (lit.kind == Lit::Kind::Row && slot / kBoardColumns == lit.index) ||
           (lit.kind == Lit::Kind::Cell && slot == lit.index);
}

// The board takes no answer now: an answer is being judged, or the game is starting.
bool BoardBusy() { return GameState.GameRunning && (GameState.EvaluationBusy || !QuestionOpen()); }

// The frame goes where the light is; during a game the lit cells show their yellow faces,
// as under the pointer, and a lit cell is where the pointer's light would be.
void ShowLight() {
    Form1->SetFocusFrame(LitRect(Form1->WaysIn.Lighted));
    if (!GameState.GameRunning || GameState.EvaluationBusy) return;
    const Lit lit = Form1->WaysIn.Lighted;
    if (lit.kind == Lit::Kind::Cell) {
        GameState.HoverLeft = HomePositions[lit.index].left;
        GameState.HoverTop = HomePositions[lit.index].top;
    }
    std::array<bool, kCells> litCell{};
    for (int slot = 0; slot < kCells; ++slot) {
        const int cell = CellOnSlot(slot);
        if (cell >= 0) litCell[cell] = LightsSlot(lit, slot);
    }
    for (int cell = 0; cell < kCells; ++cell) CellFace(cell)->SetVisible(!litCell[cell]);
}

void Light(Lit lit) {
    Form1->WaysIn.Lighted = lit;
    Form1->WaysIn.ScanStepDue = Now() + MsToMicros(CurrentAccess().scanMs);
    ShowLight();
}

bool Scanning() {
    const AccessMode mode = CurrentAccess().mode;
    return mode == AccessMode::Switch || mode == AccessMode::TwoSwitches;
}

// The scan follows the game: between games it goes over the buttons from Start, and each
// new question (and each answer) has it begin again on the first row.
void FollowGame() {
    if (!GameState.GameRunning) {
        if (Form1->WaysIn.Lighted.kind != Lit::Kind::Button) Light(LitOn(LitButton::Start));
    } else if (!BoardBusy() && (Form1->WaysIn.Lighted.kind == Lit::Kind::Nothing ||
                                Form1->WaysIn.Lighted.kind == Lit::Kind::Button ||
                                Form1->WaysIn.ScanQuestion != GameState.QuestionIndex)) {
        Form1->WaysIn.ScanQuestion = GameState.QuestionIndex;
        Light(FirstRow(Board()));
    }
}

// A lit cell or button is clicked, as the mouse would click it.
void Choose(Lit lit) {
    if (lit.kind == Lit::Kind::Button) {
        ButtonOf(lit.index)->Click();
    } else if (lit.kind == Lit::Kind::Cell) {
        const int cell = CellOnSlot(lit.index);
        if (cell >= 0) CellFace(cell)->Click();
    }
}

// The switch that chooses: a row opens its cells, a cell or a button is chosen. After a
// cell the scan begins again on the first row.
void SwitchChooses() {
    if (BoardBusy()) return;
    FollowGame();
    const ScanPress press = PressOn(Form1->WaysIn.Lighted, Board());
    Light(press.next);
    if (!press.chosen) return;
    Choose(*press.chosen);
    if (press.chosen->kind == Lit::Kind::Cell) {
        Form1->WaysIn.Lighted = {};
        FollowGame();
    }
}

void SwitchSteps() {
    if (BoardBusy()) return;
    FollowGame();
    Light(ScanStep(Form1->WaysIn.Lighted, Board()));
}

// Arrows and Tab move the light, Enter and Space choose what it lights; the first key
// only shows where the light is.
void KeyboardKey(kw::Key key) {
    const Lit lit = Form1->WaysIn.Lighted;
    const OccupiedSlots board = Board();
    switch (key) {
        case kw::Key::Left:
            return Light(ArrowMove(lit, Direction::Left, board));
        case kw::Key::Right:
            return Light(ArrowMove(lit, Direction::Right, board));
        case kw::Key::Up:
            return Light(ArrowMove(lit, Direction::Up, board));
        case kw::Key::Down:
            return Light(ArrowMove(lit, Direction::Down, board));
        case kw::Key::Tab:
            return Light(TabMove(lit, true, board));
        case kw::Key::BackTab:
            return Light(TabMove(lit, false, board));
        case kw::Key::Enter:
        case kw::Key::Space:
            if (lit.kind == Lit::Kind::Nothing)
                return Light(GameState.GameRunning ? ArrowMove(lit, Direction::Right, board) : LitOn(LitButton::Start));
            return Choose(lit);
        default:
            break;
    }
}

void SwitchKey(kw::Key key) {
    const bool twoSwitches = CurrentAccess().mode == AccessMode::TwoSwitches;
    if (key == kw::Key::Enter || (key == kw::Key::Space && !twoSwitches))
        SwitchChooses();
    else if (key == kw::Key::Space)
        SwitchSteps();
    else
        KeyboardKey(key);
}

// What a resting pointer can choose: a cell (either face) or one of the five buttons.
kw::Control* RestTarget(kw::Control* under) {
    if (!under) return nullptr;
    for (int cell = 0; cell < kCells; ++cell)
        if (under == Form1->Image_ZA[cell] || under == Form1->Image_ZB[cell]) return Form1->Image_ZB[cell];
    for (std::uint8_t b = 0; b < kLitButtons; ++b)
        if (under == ButtonOf(b)) return under;
    return nullptr;
}

bool RestOnCell() {
    for (kw::Image* face : Form1->Image_ZB)
        if (Form1->WaysIn.PointerRest.Target() == face) return true;
    return false;
}

void ShowRing() {
    const auto filled = Form1->WaysIn.PointerRest.Filled(Now(), MsToMicros(CurrentAccess().dwellMs));
    Form1->SetDwellRing(filled ? std::optional<kw::DwellRing>{{Form1->WaysIn.RestingAt, *filled}} : std::nullopt);
}

}  // namespace

bool TForm1::FormInput(const kw::InputEvent& Event) {
    const AccessMode mode = CurrentAccess().mode;
    if (Event.kind == kw::InputEvent::Kind::KeyDown) {
        if (Scanning())
            SwitchKey(Event.key);
        else
            KeyboardKey(Event.key);
        return true;
    }
    if (mode == AccessMode::Switch) {
        // Touching the screen anywhere is the switch; the pointer lights nothing here.
        if (Event.kind == kw::InputEvent::Kind::MouseDown) SwitchChooses();
        return true;
    }
    if (mode == AccessMode::Dwell) {
        WaysIn.RestingAt = Event.at;
        WaysIn.PointerRest.PointerOver(RestTarget(ControlAt(Event.at)), Now());
        // A click chooses as the rest would have: the rest does not choose it a second time.
        if (Event.kind == kw::InputEvent::Kind::MouseDown) WaysIn.PointerRest.Finish();
        if (WaysIn.PointerRest.Target() && !Timer_Dwell->Enabled()) Timer_Dwell->SetEnabled(true);
        ShowRing();
    }
    return false;
}

void TForm1::Timer_ScanTimer(kw::Component*) {
    FollowGame();
    if (CurrentAccess().mode != AccessMode::Switch) return;
    // The light stays a whole step after the voice has asked or an answer was judged.
    const kw::Micros now = Now();
    if (BoardBusy() || Pacing.SoundEndsAt > now) {
        WaysIn.ScanStepDue = now + MsToMicros(CurrentAccess().scanMs);
        return;
    }
    if (now < WaysIn.ScanStepDue) return;
    // Each step a whole pace after the one before, whenever the tick comes.
    const kw::Micros due = WaysIn.ScanStepDue;
    Light(ScanStep(WaysIn.Lighted, Board()));
    WaysIn.ScanStepDue = due + MsToMicros(CurrentAccess().scanMs);
}

void TForm1::Timer_DwellTimer(kw::Component*) {
    const kw::Micros now = Now();
    // A rest on a cell counts only while the board takes an answer.
    if (RestOnCell() && BoardBusy()) WaysIn.PointerRest.Restart(now);
    if (kw::Control* chosen = WaysIn.PointerRest.TakeChosen(now, MsToMicros(CurrentAccess().dwellMs))) {
        SetDwellRing(std::nullopt);
        chosen->Click();
    }
    ShowRing();
    if (!WaysIn.PointerRest.Filled(Now(), MsToMicros(CurrentAccess().dwellMs))) Timer_Dwell->SetEnabled(false);
}

void StartAccess() {
    Form1->Timer_Scan->SetEnabled(Scanning());
    if (Scanning()) Light(LitOn(LitButton::Start));
}
