#include "toolkit/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace kw {

namespace {

// Whole-number scale for the screen's density, as long as the window still fits.
int ScaleForDisplay(int width, int height) {
    float dpi = 96.0f;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) return 1;
    int scale = std::clamp(static_cast<int>(dpi / 96.0f + 0.25f), 1, 4);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        while (scale > 1 && (width * scale > usable.w || height * scale > usable.h)) --scale;
    return scale;
}

}  // namespace

SdlBackend::SdlBackend(Clock& clock, const char* appName) : clock_(clock) {
    SDL_SetHint(SDL_HINT_APP_NAME, appName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName);
    setenv("SDL_VIDEO_X11_WMCLASS", appName, 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's own framebuffer is enough for a small software-drawn window, and
    // starts at once where a graphics driver would take a third of a second.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}

SdlBackend::~SdlBackend() {
    CloseWindow();
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) {
    scale_ = ScaleForDisplay(width, height);
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale_,
                               height * scale_, SDL_WINDOW_HIDDEN);
    if (!window_) return;
    if (icon && !icon->Empty()) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon->pixels.data()), icon->width,
                                                            icon->height, 32, icon->width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (s) {
            SDL_SetWindowIcon(window_, s);
            SDL_FreeSurface(s);
        }
    }
    SDL_ShowWindow(window_);
}

void SdlBackend::CloseWindow() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& out) const {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out.push_back({InputEvent::Kind::MouseMove, {e.motion.x / scale_, e.motion.y / scale_}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp,
                           {e.button.x / scale_, e.button.y / scale_}});
            break;
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Close, {}});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                out.push_back({InputEvent::Kind::Close, {}});
            else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                out.push_back({InputEvent::Kind::Expose, {}});
            break;
        default:
            break;
    }
}

std::vector<InputEvent> SdlBackend::TakeInput() {
    std::vector<InputEvent> out = std::move(waiting_);
    waiting_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
    return out;
}

bool SdlBackend::WaitInput(std::optional<Micros> deadline) {
    SDL_Event e;
    int got;
    if (deadline) {
        Micros left = *deadline - clock_.Now();
        if (left <= 0) return true;
        got = SDL_WaitEventTimeout(&e, static_cast<int>((left + 999) / 1000));
    } else {
        got = SDL_WaitEvent(&e);
    }
    if (got) Translate(e, waiting_);
    return true;
}

// Straight into the window's own surface: no renderer, so no graphics driver to start.
void SdlBackend::Present(const Canvas& frame, const Rect& changed) {
    if (!window_) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    SDL_Rect from{changed.x, changed.y, changed.w, changed.h};
    SDL_Rect to{changed.x * scale_, changed.y * scale_, changed.w * scale_, changed.h * scale_};
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(frame.Pixels()), frame.Width(),
                                                             frame.Height(), 32, frame.Width() * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    if (scale_ == 1)
        SDL_BlitSurface(source, &from, screen, &to);
    else
        SDL_BlitScaled(source, &from, screen, &to);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, &to, 1);
}

void SdlBackend::SetCursor(Cursor cursor) {
    SDL_Cursor*& c = cursor == Cursor::HandPoint ? hand_ : arrow_;
    if (!c) c = SDL_CreateSystemCursor(cursor == Cursor::HandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (c) SDL_SetCursor(c);
}

}  // namespace kw
