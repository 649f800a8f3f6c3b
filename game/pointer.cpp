// The pointer over the board: the cell beneath it lights up, the frame flashes when it
// leaves the cells, and the cursor tells board from window.
#include "app/colours.h"
#include "app/form1.h"
#include "app/wait.h"
#include "game/board.h"
#include "game/game_state.h"
#include "toolkit/application.h"

namespace {

// The frame flashes this long as the pointer leaves the cells.
constexpr unsigned kFrameFlashMs = 100;

// Every cell shows its orange face but `lit`, which shows its yellow one (-1: none).
void LightOnly(int lit) {
    for (int i = 0; i < kCells; ++i) CellFace(i)->SetVisible(i != lit);
}

}  // namespace

void TForm1::Image_ZB00MouseMove(kw::Component* Sender, int, int) {
    if (!GameState.GameRunning || GameState.EvaluationBusy) return;
    const int cell = Sender->Tag();
    GameState.HoverLeft = CellPanel(cell)->Left();
    GameState.HoverTop = CellPanel(cell)->Top();
    LightOnly(cell);
    kw::Screen.SetCursor(kw::Cursor::HandPoint);
    GameState.PointerLeftBoard = false;
}

void TForm1::Panel1MouseMove(kw::Component* Sender, int, int) {
    LightOnly(-1);
    if (Sender->Tag() != kBoardFrameTag) return;
    if (GameState.GameRunning && !GameState.PointerLeftBoard) {
        Panel2->SetColor(colours::kFrameFlash);
        WaitMs(kFrameFlashMs);
        Panel2->SetColor(colours::kBoardFrame);
        GameState.PointerLeftBoard = true;
    } else if (GameState.GameRunning) {
        kw::Screen.SetCursor(kw::Cursor::HandPoint);
    }
}

void TForm1::FormMouseMove(kw::Component*, int, int) {
    kw::Screen.SetCursor(kw::Cursor::Arrow);
    GameState.PointerLeftBoard = true;
}
