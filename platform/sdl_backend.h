#pragma once
// The real window through SDL2. On high-density screens the 96-dpi frame is scaled by
// a whole factor, on a full screen that no whole factor fills smoothly, and pointer
// positions are mapped back.
#include <deque>
#include <functional>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/touch_pointer.h"
#include "toolkit/viewport.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace kw {

class SdlBackend final : public Backend {
public:
    // The application's title names the program to the desktop (window class), the display
    // and the audio server.
    SdlBackend(Clock& clock, const std::string& title);
    ~SdlBackend() override;

    // Before the window opens: a whole factor for the frame (0: as the desktop asks),
    // and whether the window fills the screen, the frame centred on `surround`.
    void SetFit(int scale, bool fullScreen);
    // Before the window opens: its pixels are the frame's, one for one, whatever the screen's
    // density, for a host that enlarges the window itself (the page around the browser's canvas).
    void SetUnscaled() {
        SetFit(1, false);
        unscaled_ = true;
    }
    void SetSurround(TColor surround) { surround_ = ToPixel(surround); }

    void OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) override;
    void CloseWindow() override;
    std::vector<InputEvent> TakeInput() override;
    bool WaitInput(std::optional<Micros> deadline) override;
    void Present(const Canvas& frame, const Rect& changed) override;
    void SetCursor(Cursor cursor) override;
    void SetTextInput(bool on) override;

    // False when there is no display to show the window on; standard error has said why.
    bool HasDisplay() const { return hasDisplay_; }
    // SDL tells of sound devices that come and go through the window's events: `handler`
    // hears of each output device, on this thread, as the events are taken.
    void OnAudioDevicesChanged(std::function<void()> handler) { audioDevicesChanged_ = std::move(handler); }

private:
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
    int DesktopScaleThatFits(int width, int height) const;
    Viewport Fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) const;
    // SDL gives pointer positions in the window's points, and the window's surface, on which
    // the view places the frame, has a pixel for each point.
    Point ToFrame(int x, int y) const { return view_.ToFrame({x, y}); }

    Clock& clock_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    int chosenScale_ = 0;
    bool fullScreen_ = false;
    bool unscaled_ = false;
    Pixel surround_ = ToPixel(clBlack);
    int pixelsPerPoint_ = 1;  // more than 1 where the desktop counts the window in points
    int cap_ = 1;             // the largest whole factor the frame may take (0: it fills the screen)
    Viewport view_;
    Bitmap smooth_;  // the window pixels of the last smoothly scaled present
    const void* surface_ = nullptr;  // the window surface the frame was last placed on
    int surfaceWidth_ = 0, surfaceHeight_ = 0;
    bool hasDisplay_ = false;
    bool textInput_ = false;
    std::function<void()> audioDevicesChanged_;
    TouchPointer touch_;
    std::vector<InputEvent> waiting_;  // taken while blocking, handed out next
};

}  // namespace kw
