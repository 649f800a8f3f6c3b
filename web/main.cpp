// Kwendo in the browser. Browsers keep sound off until the first tap, so the page shows the
// closed curtains until then; the tap starts the program, the opening and its swoosh. After
// "Fertig" the curtains stay closed until a tap starts the next run.
#include <SDL.h>
#include <emscripten.h>

#include "app/command_line.h"
#include "app/form1.h"
#include "game/game_state.h"
#include "media/pictures.h"
#include "platform/sdl_backend.h"
#include "toolkit/application.h"
#include "toolkit/breath.h"
#include "web/closed_curtains.h"
#include "web/page_packs.h"
#include "web/recorded_voice.h"
#include "web/web_backend.h"
#include "web/web_clock.h"

namespace {

// The page says "Antippen zum Spielen" (the first time) or "bis bald" over the canvas; the
// tap, which also proves a pointing device, may come at once or much later.
EM_JS(void, OfferTap, (int farewell), { Module.offerTap(farewell !== 0); });
EM_JS(void, CurtainsDrawn, (), { Module.curtainsDrawn(); });
EM_JS(int, Tapped, (), { return Module.tapped(); });
EM_ASYNC_JS(void, AwaitTap, (), { await Module.awaitTap(); });

// The page tells the adult watching that the game cannot start here.
EM_JS(void, CannotStart, (), { Module.cannotStart(); });

// The longest the program holds the browser at a time before the tap: on a tablet four times
// slower, where it may hold it four times as long, still a short task (under 50 ms).
constexpr double kHoldMs = 3;
double heldSince = 0;

// Hands the page back to the browser for a moment between the steps of getting ready, so that
// it paints and hears a tap meanwhile rather than after all of them.
void LetThePageBreathe() {
    emscripten_sleep(0);
    heldSince = emscripten_get_now();
}

// Within a step, a moment for the browser once the program has held it long enough: at once
// after the browser's own turn where it can say so, without a timer's least wait.
EM_ASYNC_JS(void, GiveTheBrowserAMoment, (), {
    await (globalThis.scheduler && scheduler.yield ? scheduler.yield() : new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(0);
    }));
});

void BreatheWhenDue() {
    if (emscripten_get_now() - heldSince < kHoldMs) return;
    GiveTheBrowserAMoment();
    heldSince = emscripten_get_now();
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = ParseCommandLine(argc, argv);
    // The game can start now: its code runs. The tap is offered at once; the packs are taken,
    // the canvas settled, the window built and its closed curtains, which the page's still
    // picture shows already, drawn onto the canvas while the child reaches for the screen (a
    // tap meanwhile is kept).
    OfferTap(0);
    kw::SetBreath(BreatheWhenDue);
    LetThePageBreathe();
    // What the game needs before its window: the language's pack and what every language shares.
    if (!kw::TakePagePacks(command.language, LetThePageBreathe)) {
        CannotStart();
        return 1;
    }
    // A voice of one's own, where the page has read one: its lines take the built-in ones' place.
    kw::TakeRecordedVoice();
    SetAccess(command.access);
    LetThePageBreathe();
    kw::WebClock clock;
    // SDL would hand the page back to the browser after every present; the pump's own
    // waits do that, and the presents are gathered.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    kw::Application.SetTitle("Kwendo");
    kw::SdlBackend sdl(clock, kw::Application.Title());
    if (!sdl.HasDisplay()) {
        CannotStart();
        return 1;
    }
    LetThePageBreathe();
    // The canvas holds the frame at its own size, at every pixel ratio; the page enlarges it.
    sdl.SetUnscaled();
    kw::WebBackend backend(sdl, clock);
    clock.BeforeSleep([&backend](kw::Micros length) { backend.ShowBeforeSleep(length); });
    for (bool farewell = false;; farewell = true) {
        if (farewell) {
            OfferTap(1);
            kw::SetBreath(BreatheWhenDue);
        }
        GameState = TGameState{};
        kw::Application.Initialize(backend, clock);
        LetThePageBreathe();
        kw::Application.CreateForm(Form1);
        LetThePageBreathe();
        PaintClosedCurtains(backend, LetThePageBreathe);
        backend.Show();
        LetThePageBreathe();
        CurtainsDrawn();
        // While the child reaches for the screen, the pictures not shown yet decode one at a
        // time, so that the opening does not stop for them.
        while (!Tapped() && kw::DecodeOnePictureAhead()) LetThePageBreathe();
        AwaitTap();
        // The game's own frames never stop halfway.
        kw::SetBreath(nullptr);
        backend.TakeInput();  // the tap was the page's, not the game's
        backend.CloseWindow();
        kw::Application.Run();
        kw::Application.DestroyMainForm();
    }
}
