#include "app/wait.h"

#include "app/form1.h"
#include "game/rules/game_state.h"
#include "toolkit/application.h"

void WaitMs(unsigned ms) {
    if (ms == 0) return;
    GameState.DelayPending = true;
    Form1->DelayTimer1->SetInterval(ms);
    Form1->DelayTimer1->SetEnabled(true);
    while (GameState.DelayPending) {
        kw::Application.ProcessMessages();
        // Block until the next event rather than spin.
        if (GameState.DelayPending) kw::Application.WaitMessage();
    }
    Form1->DelayTimer1->SetEnabled(false);
}

void PumpEvents() { kw::Application.ProcessMessages(); }

void TForm1::DelayTimer1Timer(kw::Component*) { GameState.DelayPending = false; }
