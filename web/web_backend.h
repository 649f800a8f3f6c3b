#pragma once
// The page's canvas through SDL, waiting the browser's way: SDL would look for input every
// millisecond, waking the page some 250 times a second; this waits for the page's next input
// or the deadline, whichever comes first. And the browser shows the canvas only while the
// program waits, at most once per display frame, but SDL copies the whole frame onto it at
// every present: presents are gathered, and the frame goes onto the canvas before a wait,
// once per display frame while the slides step every few milliseconds.
#include "toolkit/sdl_backend.h"

namespace kw {

class WebBackend final : public Backend {
public:
    WebBackend(SdlBackend& sdl, Clock& clock) : sdl_(sdl), clock_(clock) {}

    void OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) override {
        sdl_.OpenWindow(caption, width, height, icon);
    }
    void CloseWindow() override {
        frame_ = nullptr;
        sdl_.CloseWindow();
    }
    std::vector<InputEvent> TakeInput() override { return sdl_.TakeInput(); }
    bool WaitInput(std::optional<Micros> deadline) override;
    void Present(const Canvas& frame, const Rect& changed) override;
    // Puts the gathered presents on the canvas.
    void Show();
    // Before a sleep of `length`: shows the frame unless the browser has not yet shown the
    // last one and will look again before the sleep ends.
    void ShowBeforeSleep(Micros length);
    void SetCursor(Cursor cursor) override { sdl_.SetCursor(cursor); }

private:
    SdlBackend& sdl_;
    Clock& clock_;
    const Canvas* frame_ = nullptr;
    Rect changed_;
};

}  // namespace kw
