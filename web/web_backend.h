#pragma once
// The page's canvas, with SDL's input, waiting the browser's way: SDL would look for input
// every millisecond, waking the page some 250 times a second; this waits for the page's next
// input or the deadline, whichever comes first. And the browser shows the canvas only while
// the program waits, at most once per display frame: presents are gathered, and what changed
// goes onto the canvas before a wait, once per display frame while the slides step every few
// milliseconds. It goes there itself, only what changed: SDL would copy the whole frame
// pixel by pixel in script at every present.
#include <cstdint>
#include <vector>

#include "platform/sdl_backend.h"

namespace kw {

class WebBackend final : public Backend {
public:
    WebBackend(SdlBackend& sdl, Clock& clock) : sdl_(sdl), clock_(clock) {}

    // Opening the window sizes the canvas anew, which clears it: the next show puts all of it.
    void OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) override {
        sdl_.OpenWindow(caption, width, height, icon);
        cleared_ = true;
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
    void SetTextInput(bool on) override { sdl_.SetTextInput(on); }

private:
    SdlBackend& sdl_;
    Clock& clock_;
    const Canvas* frame_ = nullptr;
    Rect changed_;
    bool cleared_ = true;
    // The part shown, as the canvas keeps its pixels: red, green, blue, alpha.
    std::vector<std::uint32_t> shown_;
};

}  // namespace kw
