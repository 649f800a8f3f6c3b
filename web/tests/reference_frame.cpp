// The desktop program's frames as its headless backend shows them in virtual time, written as
// binary PPMs: the closed curtains the page first shows (its still picture is made from them),
// and the frame after the opening, which the page's canvas must match pixel for pixel; in German
// or in the language given.
#include <cstdio>
#include <fstream>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "game/game_state.h"
#include "media/language.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"
#include "web/closed_curtains.h"

namespace {

bool WritePpm(const kw::HeadlessBackend& backend, int width, int height, const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const kw::Pixel p = backend.FramePixel(x, y);
            const char rgb[3] = {static_cast<char>(kw::PixelR(p)), static_cast<char>(kw::PixelG(p)),
                                 static_cast<char>(kw::PixelB(p))};
            out.write(rgb, 3);
        }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto language = argc == 4 ? kw::LanguageOfCode(argv[3]) : kw::Language::German;
    if (argc < 2 || argc > 4 || !language) {
        std::fprintf(stderr, "usage: %s AFTER-OPENING.ppm [CLOSED-CURTAINS.ppm [de|en|fr|es|it]]\n", argv[0]);
        return 2;
    }
    kw::SetLanguage(*language);
    kw::ManualClock clock;
    kw::HeadlessBackend backend(clock);
    MousePresentQuery = [] { return true; };  // the page's tap proved one
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    kw::Application.CreateForm(Form1);
    const int width = Form1->Width(), height = Form1->Height();
    bool written = true;
    if (argc >= 3) {
        PaintClosedCurtains(backend);
        written = WritePpm(backend, width, height, argv[2]);
        backend.CloseWindow();
    }
    // Nothing scripted: the run ends when the opening is over and the program waits for a click.
    kw::Application.Run();
    written = WritePpm(backend, width, height, argv[1]) && written;
    kw::Application.DestroyMainForm();
    return written ? 0 : 1;
}
