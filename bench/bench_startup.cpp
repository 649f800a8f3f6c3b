// From the start of the program to its first frame on the screen, with every picture
// decoded: what main does, timed once per process (the pictures are decoded once).
// Needs a display (DISPLAY, e.g. Xvfb); prints milliseconds.
#include <chrono>
#include <cstdio>
#include <future>

#include "app/form1.h"
#include "media/pictures.h"
#include "toolkit/application.h"
#include "toolkit/sdl_backend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Forwards to the real window and stops the program at its first present.
class FirstFrame final : public kw::Backend {
public:
    explicit FirstFrame(kw::Backend& inner) : inner_(inner) {}
    Clock::time_point shown{};

    void OpenWindow(const std::string& c, int w, int h, const kw::Bitmap* icon) override { inner_.OpenWindow(c, w, h, icon); }
    void CloseWindow() override { inner_.CloseWindow(); }
    std::vector<kw::InputEvent> TakeInput() override { return inner_.TakeInput(); }
    bool WaitInput(std::optional<kw::Micros> deadline) override { return inner_.WaitInput(deadline); }
    void Present(const kw::Canvas& frame, const kw::Rect& changed) override {
        inner_.Present(frame, changed);
        if (shown == Clock::time_point{}) {
            shown = Clock::now();
            kw::Application.Terminate();
        }
    }
    void SetCursor(kw::Cursor c) override { inner_.SetCursor(c); }

private:
    kw::Backend& inner_;
};

}  // namespace

int main() {
    auto start = Clock::now();
    auto pictures = std::async(std::launch::async, kw::DecodeBuiltInPictures);
    kw::SystemClock clock;
    kw::SdlBackend sdl(clock, "Kwendo");
    FirstFrame backend(sdl);
    kw::Application.Initialize(backend, clock);
    kw::Application.SetTitle("Kwendo");
    pictures.wait();
    kw::Application.CreateForm(Form1);
    kw::Application.Run();
    if (backend.shown == Clock::time_point{}) {
        std::puts("no frame was shown");
        return 1;
    }
    std::printf("start to first frame: %.1f ms\n",
                std::chrono::duration<double, std::milli>(backend.shown - start).count());
    kw::Application.DestroyMainForm();
    return 0;
}
