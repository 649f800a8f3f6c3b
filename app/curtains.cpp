// The curtains: they part at the first paint and close when the child says "Fertig".
#include "app/form1.h"
#include "app/unit_sound.h"
#include "app/wait.h"
#include "game/rules/game_state.h"
#include "game/rules/sounds.h"
#include "media/audio_output.h"
#include "toolkit/application.h"

namespace {

// 107 steps of two pixels take a curtain from 215 pixels high to 1 and back.
constexpr int kCurtainSteps = 107;
constexpr int kCurtainStep = 2;
constexpr int kSwooshAfterStep = 40;
// "Hallo" stays this long on the closed curtains before they part.
constexpr unsigned kGreetingMs = 2600;
// The window stays at least this long after "Fertig", for the farewell to be heard.
constexpr std::uint16_t kFarewellSeconds = 4;
// "bis bald" and the number board show a moment before the curtains close, and the closed
// curtains a moment before the window goes.
constexpr unsigned kBeforeClosingMs = 100;
constexpr unsigned kBeforeLeavingMs = 500;
// One platform tick between two steps of the closing.
constexpr unsigned kClosingStepMs = 1;

}  // namespace

void TForm1::FormPaint(kw::Component*) {
    if (!GameState.FirstShowPending) return;
    GameState.FirstShowPending = false;
    // The window is on show: now the sound output may take its time to start, and it runs
    // steadily by the time the swoosh comes.
    SoundOutput().Open();
    WaitMs(kGreetingMs);
    for (int step = 1; step <= kCurtainSteps; ++step) {
        // The upper curtain shrinks towards its top edge, the lower one towards its bottom.
        Panel_Vor1->SetHeight(Panel_Vor2->Height() - kCurtainStep);
        Panel_Vor2->SetHeight(Panel_Vor2->Height() - kCurtainStep);
        Panel_Vor2->SetTop(Panel_Vor2->Top() + kCurtainStep);
        PumpEvents();
        Image_Zahlenfeld->Update();
        PumpEvents();
        Image_Vor_oben->Refresh();
        PumpEvents();
        Image_VorNach_unten->Refresh();
        PumpEvents();
        if (step == kSwooshAfterStep) PlayResourceSound(sounds::kSwoosh);
    }
    Panel_Vor1->SetVisible(false);
    Panel_Vor2->SetVisible(false);
    Image_Zahlenfeld->SetVisible(false);
}

void TForm1::SpeedButton_BeendenClick(kw::Component*) {
    if (GameState.Quitting) return;
    GameState.Quitting = true;
    StopGameTimers();
    PlayResourceSound(sounds::kFarewell);
    Image_Vor_oben->SetVisible(false);
    Image_Nach_Oben->SetVisible(true);
    Image_Zahlenfeld->SetVisible(true);
    Panel_Vor1->SetVisible(true);
    Panel_Vor2->SetVisible(true);
    Image_Zahlenfeld->BringToFront();
    Panel_Vor1->BringToFront();
    Panel_Vor2->BringToFront();
    WaitMs(kBeforeClosingMs);
    // The game clock counts the four seconds of the farewell.
    GameState.ClockSeconds = 0;
    GameState.ClockMinutes = 0;
    Timer1->SetEnabled(true);
    for (int step = 1; step <= kCurtainSteps; ++step) {
        WaitMs(kClosingStepMs);
        Panel_Vor1->SetHeight(Panel_Vor2->Height() + kCurtainStep);
        PumpEvents();
        Panel_Vor2->SetHeight(Panel_Vor2->Height() + kCurtainStep);
        PumpEvents();
        Panel_Vor2->SetTop(Panel_Vor2->Top() - kCurtainStep);
        PumpEvents();
    }
    while (GameState.ClockSeconds < kFarewellSeconds) {
        // A game that ends during the farewell stops the clock; it counts on all the same.
        Timer1->SetEnabled(true);
        PumpEvents();
        if (GameState.ClockSeconds < kFarewellSeconds) kw::Application.WaitMessage();
    }
    Timer1->SetEnabled(false);
    WaitMs(kBeforeLeavingMs);
    Close();
    kw::Application.Terminate();
}
