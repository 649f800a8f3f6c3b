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
#include "web/closed_curtains.h"
#include "web/web_backend.h"
#include "web/web_clock.h"

namespace {

// The page says "Antippen zum Spielen" (the first time) or "bis bald" over the canvas and
// resolves at the tap, which also proves a pointing device.
EM_ASYNC_JS(void, AwaitTap, (int farewell), { await Module.awaitTap(farewell !== 0); });

// The page fetches the chosen language's pack beside the program: its size, 0 when it had none.
EM_ASYNC_JS(int, LanguagePackSize, (), {
    Module.languagePackBytes = await Module.languagePack;
    return Module.languagePackBytes ? Module.languagePackBytes.length : 0;
});
EM_JS(void, TakeLanguagePack, (std::uint8_t* into), {
    HEAPU8.set(Module.languagePackBytes, into);
    Module.languagePackBytes = null;
});
EM_JS(void, PlayInGerman, (), { Module.playInGerman(); });

// The language the page chose (--language), its recordings and worded pictures from its pack;
// German when the pack is missing or not one.
void TakeChosenLanguage(int argc, char* argv[]) {
    const kw::Language language =
        kw::ChooseLanguage(ParseCommandLine(argc, argv).language, kw::platform::DesktopLanguages());
    if (language == kw::Language::German) return;
    std::vector<std::uint8_t> pack(static_cast<std::size_t>(LanguagePackSize()));
    if (!pack.empty()) TakeLanguagePack(pack.data());
    if (kw::UseResourcePack(language, std::move(pack)))
        kw::SetLanguage(language);
    else
        PlayInGerman();
}

}  // namespace

int main(int argc, char* argv[]) {
    TakeChosenLanguage(argc, argv);
    SetAccess(ParseCommandLine(argc, argv).access);
    // One thread in the browser: the pictures decode before anything else.
    kw::DecodeBuiltInPictures();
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
        GameState = TGameState{};
        kw::Application.Initialize(backend, clock);
        kw::Application.CreateForm(Form1);
        PaintClosedCurtains(backend);
        backend.Show();
        AwaitTap(farewell);
        backend.TakeInput();  // the tap was the page's, not the game's
        backend.CloseWindow();
        kw::Application.Run();
        kw::Application.DestroyMainForm();
    }
}
