// The desktop program's frame after the opening, as its headless backend shows it in virtual
// time: the picture the web page's canvas must match pixel for pixel. Written as a binary PPM.
#include <cstdio>
#include <fstream>

#include "app/form1.h"
#include "app/mouse_present.h"
#include "game/game_state.h"
#include "media/pictures.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FRAME.ppm\n", argv[0]);
        return 2;
    }
    kw::DecodeBuiltInPictures();
    kw::ManualClock clock;
    kw::HeadlessBackend backend(clock);
    MousePresentQuery = [] { return true; };  // the page's tap proved one
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    kw::Application.CreateForm(Form1);
    // Nothing scripted: the run ends when the opening is over and the program waits for a click.
    kw::Application.Run();
    const int width = Form1->Width(), height = Form1->Height();
    std::ofstream out(argv[1], std::ios::binary);
    out << "P6\n" << width << ' ' << height << "\n255\n";
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const kw::Pixel p = backend.FramePixel(x, y);
            const char rgb[3] = {static_cast<char>(kw::PixelR(p)), static_cast<char>(kw::PixelG(p)),
                                 static_cast<char>(kw::PixelB(p))};
            out.write(rgb, 3);
        }
    kw::Application.DestroyMainForm();
    return out ? 0 : 1;
}
