// Creating and first showing the window.
#include "app/form1.h"
#include "app/mouse_present.h"
#include "app/texts.h"
#include "game/access.h"
#include "game/access_input.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/random.h"

void TForm1::FormCreate(kw::Component*) {
    GameState.FirstShowPending = true;
    GameState.GameRunning = false;
    GameState.Quitting = false;
    // The layout leaves the game timers running; nothing ticks before the first Start.
    Timer1->SetEnabled(false);
    Timer_Next->SetEnabled(false);
    Timer_Blink->SetEnabled(false);
    StatusBar1->SetPanelText(0, " 2.17");
    StatusBar1->SetPanelText(2, Text(&WindowTexts::date));
    Image_Zahlenfeld->BringToFront();
    // The closed curtains cover the board, the lower one on top.
    Panel_Vor1->SetLeft(Panel2->Left() + 12);
    Panel_Vor2->SetLeft(Panel2->Left() + 12);
    Panel_Vor1->SetTop(Panel2->Top() + 14);
    Panel_Vor2->SetTop(Panel2->Top() + 228);
    Panel_Vor1->SetHeight(215);
    Panel_Vor2->SetHeight(215);
    Panel_Vor1->SetWidth(430);
    Panel_Vor2->SetWidth(430);
    Panel_Vor1->BringToFront();
    Panel_Vor2->BringToFront();
    Image_Vor_oben->SetVisible(true);
    Image_Nach_Oben->SetVisible(false);
    RegisterCells();
    GameState.SoundEnabled = true;
    Randomize();
    GameState.PictureNumber = static_cast<std::uint16_t>(Random(11) + 1);
    GameState.WrongSoundToggle = 0;
    GameState.PointerLeftBoard = false;
    for (int s = 0; s < 16; ++s) GameState.CellArrangement[s] = s;
    StartAccess();
}

void TForm1::FormShow(kw::Component*) {
    if (!GameState.FirstShowPending) return;
    // Switches, and pointers that only rest, need no mouse.
    if (AccessNeedsMouse(CurrentAccess()) && !MousePresent()) {
        Panel_NoMouseWarning->BringToFront();
        GameState.FirstShowPending = false;
    }
}

void TForm1::Panel_NoMouseWarningClick(kw::Component*) { Panel_NoMouseWarning->SendToBack(); }

void TForm1::Panel_NoSoundWarningClick(kw::Component*) { Panel_NoSoundWarning->SendToBack(); }
