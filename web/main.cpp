// Kwendo in the browser. Browsers keep sound off until the first tap, so the page shows the
// closed curtains until then; the tap starts the program, the opening and its swoosh. After
// "Fertig" the curtains stay closed until a tap starts the next run.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "app/command_line.h"
#include "app/form1.h"
#include "game/game_state.h"
#include "media/pictures.h"
#include "media/resources.h"
#include "toolkit/application.h"
#include "toolkit/platform.h"
#include "toolkit/sdl_backend.h"
#include "web/chosen_language.h"
#include "web/closed_curtains.h"
#include "web/web_backend.h"
#include "web/web_clock.h"

namespace {

// The page says "Antippen zum Spielen" (the first time) or "bis bald" over the canvas; the
// tap, which also proves a pointing device, may come at once or much later.
EM_JS(void, OfferTap, (int farewell), { Module.offerTap(farewell !== 0); });
EM_JS(void, CurtainsDrawn, (), { Module.curtainsDrawn(); });
EM_JS(int, Tapped, (), { return Module.tapped(); });
EM_ASYNC_JS(void, AwaitTap, (), { await Module.awaitTap(); });

// The page fetches the packs beside the program, the shared one and the chosen language's: the
// size of the one asked for, 0 when it had none.
EM_ASYNC_JS(int, PackSize, (int shared), {
    Module.packBytes = await (shared ? Module.sharedPack : Module.languagePack);
    return Module.packBytes ? Module.packBytes.length : 0;
});
EM_JS(void, TakePack, (std::uint8_t* into), {
    HEAPU8.set(Module.packBytes, into);
    Module.packBytes = null;
});
EM_JS(void, PlayInGerman, (), { Module.playInGerman(); });
// The page tells the adult watching that the game cannot start here.
EM_JS(void, CannotStart, (), { Module.cannotStart(); });

// The pack the page has in hand now, once it has arrived; empty when it had none.
std::vector<std::uint8_t> PackInHand(bool shared) {
    std::vector<std::uint8_t> pack(static_cast<std::size_t>(PackSize(shared ? 1 : 0)));
    if (!pack.empty()) TakePack(pack.data());
    return pack;
}

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = ParseCommandLine(argc, argv);
    const kw::Language chosen = kw::ChooseLanguage(command.language, kw::platform::DesktopLanguages());
    if (!kw::TakeChosenLanguage(chosen, {[] { return PackInHand(false); }, PlayInGerman})) {
        CannotStart();
        return 1;
    }
    SetAccess(command.access);
    kw::WebClock clock;
    // SDL would hand the page back to the browser after every present; the pump's own
    // waits do that, and the presents are gathered.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    kw::SdlBackend sdl(clock, "Kwendo");
    if (!sdl.HasDisplay()) return 1;
    // The canvas holds the frame at its own size, at every pixel ratio; the page enlarges it.
    sdl.SetUnscaled();
    kw::WebBackend backend(sdl, clock);
    clock.BeforeSleep([&backend](kw::Micros length) { backend.ShowBeforeSleep(length); });
    kw::Application.SetTitle("Kwendo");
    for (bool farewell = false;; farewell = true) {
        // The game can start now: its code runs, its language and its canvas are settled. The
        // tap is offered at once; the pictures and sounds every language shares arrive, the
        // window is built and its closed curtains, which the page's still picture shows
        // already, are drawn onto the canvas while the child reaches for the screen (a tap
        // meanwhile is kept). Without the shared pack there is no game.
        OfferTap(farewell);
        if (!farewell && !kw::UseSharedResourcePack(PackInHand(true))) {
            CannotStart();
            return 1;
        }
        GameState = TGameState{};
        kw::Application.Initialize(backend, clock);
        kw::Application.CreateForm(Form1);
        PaintClosedCurtains(backend);
        backend.Show();
        CurtainsDrawn();
        // While the child reaches for the screen, the pictures not shown yet decode one at a
        // time, so that the opening does not stop for them.
        while (!Tapped() && kw::DecodeOnePictureAhead()) emscripten_sleep(0);
        AwaitTap();
        backend.TakeInput();  // the tap was the page's, not the game's
        backend.CloseWindow();
        kw::Application.Run();
        kw::Application.DestroyMainForm();
    }
}
