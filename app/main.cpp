// Kwendo: find the spoken number.
#include "app/form1.h"
#include "toolkit/application.h"
#include "toolkit/sdl_backend.h"

int main() {
    kw::SystemClock clock;
    kw::SdlBackend backend(clock, "Kwendo");
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    kw::Application.CreateForm(Form1);
    kw::Application.Run();
    kw::Application.DestroyMainForm();
    return 0;
}
