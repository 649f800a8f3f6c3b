// Kwendo: find the spoken number.
#include <future>

#include "app/form1.h"
#include "media/pictures.h"
#include "toolkit/application.h"
#include "toolkit/sdl_backend.h"

int main() {
    // The pictures decode on a second thread while the window system starts up.
    auto pictures = std::async(std::launch::async, kw::DecodeBuiltInPictures);
    kw::SystemClock clock;
    kw::SdlBackend backend(clock, "Kwendo");
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    pictures.wait();
    kw::Application.CreateForm(Form1);
    kw::Application.Run();
    kw::Application.DestroyMainForm();
    return 0;
}
