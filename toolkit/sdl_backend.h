#pragma once
// The real window through SDL2. On high-density screens the 96-dpi frame is scaled by
// a whole factor and pointer positions are mapped back.
#include <deque>

#include "toolkit/backend.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace kw {

class SdlBackend final : public Backend {
public:
    // appName names the program to the desktop (window class) and the audio server.
    SdlBackend(Clock& clock, const char* appName);
    ~SdlBackend() override;

    void OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) override;
    void CloseWindow() override;
    std::vector<InputEvent> TakeInput() override;
    bool WaitInput(std::optional<Micros> deadline) override;
    void Present(const Canvas& frame, const Rect& changed) override;
    void SetCursor(Cursor cursor) override;

private:
    void Translate(const SDL_Event& e, std::vector<InputEvent>& out) const;

    Clock& clock_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    int scale_ = 1;
    std::vector<InputEvent> waiting_;  // taken while blocking, handed out next
};

}  // namespace kw
