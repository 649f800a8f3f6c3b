// The recorder on the page (?record): an adult records the game's lines in a voice of their
// own, in the browser. The voices lie in the browser's IndexedDB, filled into the program's
// folder before the window opens and written back after each take.
#include <SDL.h>
#include <emscripten.h>

#include "app/command_line.h"
#include "media/audio_output.h"
#include "platform/sdl_backend.h"
#include "platform/web/kept_in_browser.h"
#include "recorder/recorder_texts.h"
#include "recorder/recorder_window.h"
#include "toolkit/application.h"
#include "web/page_packs.h"
#include "web/recorder/browser_files.h"
#include "web/recorder/browser_microphone.h"
#include "web/web_backend.h"
#include "web/web_clock.h"

namespace {

// The page shows the canvas once the window stands on it, and says so where it cannot.
EM_JS(void, RecorderShown, (), { Module.recorderShown(); });
EM_JS(void, CannotStart, (), { Module.cannotStart(); });
// The news line, for screen readers, which cannot read the canvas.
EM_JS(void, TellPage, (const char* words), { Module.told(UTF8ToString(words)); });

void LetThePageBreathe() { emscripten_sleep(0); }

// The exported file waits in the page's memory until the browser has taken it.
constexpr const char* kExports = "/tmp";

}  // namespace

int main(int argc, char* argv[]) {
    const CommandLine command = ParseCommandLine(argc, argv);
    // The built-in lines to listen to and to match in loudness, and the window's language.
    if (!kw::TakePagePacks(command.language, LetThePageBreathe)) {
        CannotStart();
        return 1;
    }
    kw::platform::TakeKeptFromBrowser();
    kw::WebClock clock;
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    kw::Application.SetTitle(Say(&RecorderTexts::caption));
    kw::SdlBackend sdl(clock, kw::Application.Title());
    if (!sdl.HasDisplay()) {
        CannotStart();
        return 1;
    }
    sdl.SetUnscaled();
    kw::WebBackend backend(sdl, clock);
    clock.BeforeSleep([&backend](kw::Micros length) { backend.ShowBeforeSleep(length); });
    kw::BrowserMicrophone microphone;
    kw::AudioOutput speaker;
    kw::Application.Initialize(backend, clock);
    TRecorder* recorder = nullptr;
    kw::Application.CreateForm(recorder, RecorderParts{kw::VoiceStore::OfThisUser(), microphone, speaker,
                                                       command.voice, kExports, kw::PageBrowserFiles(),
                                                       [](const std::string& words) { TellPage(words.c_str()); }});
    kw::Application.ShowMainForm();
    backend.Show();
    RecorderShown();
    kw::Application.Run();
    kw::Application.DestroyMainForm();
    return 0;
}
