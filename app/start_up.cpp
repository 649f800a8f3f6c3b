// Creating and first showing the window.
#include "app/form1.h"
#include "app/mouse_present.h"
#include "app/texts.h"
#include "game/access_input.h"
#include "game/board.h"
#include "game/rules/access.h"
#include "game/rules/game_state.h"
#include "game/rules/random.h"
#include "game/rules/reward_picture.h"
#include "toolkit/application.h"

namespace {

// The closed curtains, from the board frame's corner.
constexpr int kCurtainsIn = 12;
constexpr int kUpperCurtainDown = 14;
constexpr int kCurtainWidth = 430;
constexpr int kCurtainHeight = 215;
// Start-up draws the picture before the first game, the one that game will not hide, from
// the apple to the cake.
constexpr int kPicturesAtStartUp = static_cast<int>(HiddenPicture::Cake);

}  // namespace

void TForm1::FormCreate(kw::Component*) {
    GameState.FirstShowPending = true;
    GameState.GameRunning = false;
    GameState.Quitting = false;
    // The layout leaves the game timers running; nothing ticks before the first Start.
    StopGameTimers();
    StatusBar1->SetPanelText(0, " " KWENDO_VERSION);
    StatusBar1->SetPanelText(2, Text(&WindowTexts::date));
    Image_Zahlenfeld->BringToFront();
    // The closed curtains cover the board but for its top row of pixels, the lower one on
    // top of the upper one's last row.
    Panel_Vor1->SetLeft(Panel2->Left() + kCurtainsIn);
    Panel_Vor2->SetLeft(Panel2->Left() + kCurtainsIn);
    Panel_Vor1->SetTop(Panel2->Top() + kUpperCurtainDown);
    Panel_Vor2->SetTop(Panel2->Top() + kUpperCurtainDown + kCurtainHeight - 1);
    Panel_Vor1->SetHeight(kCurtainHeight);
    Panel_Vor2->SetHeight(kCurtainHeight);
    Panel_Vor1->SetWidth(kCurtainWidth);
    Panel_Vor2->SetWidth(kCurtainWidth);
    Panel_Vor1->BringToFront();
    Panel_Vor2->BringToFront();
    Image_Vor_oben->SetVisible(true);
    Image_Nach_Oben->SetVisible(false);
    RegisterCells();
    GameState.SoundEnabled = true;
    Randomize(kw::Application.GetClock().Now());
    GameState.PictureNumber = static_cast<std::uint16_t>(Random(kPicturesAtStartUp) + 1);
    GameState.WrongSoundToggle = 0;
    GameState.PointerLeftBoard = false;
    for (int s = 0; s < kCells; ++s) GameState.CellArrangement[s] = s;  // as the layout places them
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
