#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl_window.h"
#include "toolkit/smooth_scale.h"

namespace kw {

namespace {

SDL_Surface* Wrap(const Pixel* pixels, int width, int height) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels), width, height, 32, width * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
}

// The keys of the game and of a text field by SDL's names; the keypad's Enter is Enter too.
struct KeyName {
    SDL_Keycode sdl;
    Key key;
};
constexpr KeyName kKeys[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
};

Key KeyOf(const SDL_Keysym& sym) {
    for (const KeyName& k : kKeys)
        if (k.sdl == sym.sym) return k.key == Key::Tab && (sym.mod & KMOD_SHIFT) ? Key::BackTab : k.key;
    return Key::Other;
}

}  // namespace

SdlBackend::SdlBackend(Clock& clock, const std::string& title) : clock_(clock) {
    const char* appName = title.c_str();
    SDL_SetHint(SDL_HINT_APP_NAME, appName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName);
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", appName, 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's own framebuffer is enough for a small software-drawn window, and
    // starts at once where a graphics driver would take a third of a second.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Fingers on a touch screen are turned into the pointer here (TouchPointer), from
    // wherever they touch, not only where SDL would find a window with the focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    hasDisplay_ = platform::StartDisplay(appName);
}

SdlBackend::~SdlBackend() {
    CloseWindow();
    if (arrow_) SDL_FreeCursor(arrow_);
    if (hand_) SDL_FreeCursor(hand_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::SetFit(int scale, bool fullScreen) {
    chosenScale_ = scale;
    fullScreen_ = fullScreen;
}

// The desktop's scale, as long as the window still fits the screen's usable area at it.
int SdlBackend::DesktopScaleThatFits(int width, int height) const {
    const int scale = DesktopScale(platform::AskDesktopScale(platform::Native(window_), pixelsPerPoint_));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0) return scale;
    return FitFrame(width, height, usable.w * pixelsPerPoint_, usable.h * pixelsPerPoint_, scale).scale;
}

// Full screen at the desktop's wish fills it; a chosen factor is the most it takes.
Viewport SdlBackend::Fit(int frameWidth, int frameHeight, int windowWidth, int windowHeight) const {
    if (fullScreen_ && !chosenScale_) return FillScreen(frameWidth, frameHeight, windowWidth, windowHeight);
    return FitFrame(frameWidth, frameHeight, windowWidth, windowHeight, cap_);
}

void SdlBackend::OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) {
    Uint32 flags = SDL_WINDOW_HIDDEN | (unscaled_ ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
    if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return;
    // A desktop that counts windows in points gives this one more pixels than its size.
    int pointWidth = width, pixelWidth = width;
    SDL_GetWindowSize(window_, &pointWidth, nullptr);
    SDL_GetWindowSizeInPixels(window_, &pixelWidth, nullptr);
    pixelsPerPoint_ = std::max(1, pixelWidth / std::max(1, pointWidth));
    if (fullScreen_) {
        cap_ = chosenScale_;
        platform::CoverScreenWithoutWindowManager(platform::Native(window_));
    } else {
        cap_ = chosenScale_ ? chosenScale_ : DesktopScaleThatFits(width, height);
        const int points = pixelsPerPoint_;
        SDL_SetWindowSize(window_, (width * cap_ + points - 1) / points, (height * cap_ + points - 1) / points);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    // The frame goes onto the window's surface, which SDL makes as many pixels as the window
    // has points and itself enlarges to the window's pixels where a point has more.
    int surfaceWidth = width, surfaceHeight = height;
    SDL_GetWindowSize(window_, &surfaceWidth, &surfaceHeight);
    view_ = Fit(width, height, surfaceWidth, surfaceHeight);
    if (icon && !icon->Empty()) {
        SDL_Surface* s = Wrap(icon->pixels.data(), icon->width, icon->height);
        if (s) {
            SDL_SetWindowIcon(window_, s);
            SDL_FreeSurface(s);
        }
    }
    // SDL takes typed text from the start; the game wants keys alone until a field asks.
    SetTextInput(textInput_);
    SDL_ShowWindow(window_);
}

void SdlBackend::CloseWindow() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, which comes on its own
            out.push_back({InputEvent::Kind::MouseMove, ToFrame(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp,
                           ToFrame(e.button.x, e.button.y)});
            break;
        case SDL_KEYDOWN:
            // A switch held down is one press, not a stream of them; in a text field a held
            // Backspace goes on deleting.
            if (e.key.repeat && !textInput_) break;
            out.push_back({InputEvent::Kind::KeyDown, {}, KeyOf(e.key.keysym)});
            break;
        case SDL_TEXTINPUT:
            if (textInput_) out.push_back({InputEvent::Kind::TextInput, {}, Key::Other, e.text.text});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch screens only: a touchpad's fingers lie on the pad, not on the window.
            if (!window_ || SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            const FingerEvent::Kind kind = e.type == SDL_FINGERDOWN ? FingerEvent::Kind::Down
                                           : e.type == SDL_FINGERUP ? FingerEvent::Kind::Up
                                                                    : FingerEvent::Kind::Motion;
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);  // the surface's size, as in ToFrame
            touch_.Translate({kind, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y}, width, height, view_, out);
            break;
        }
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Close, {}});
            break;
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
            if (!e.adevice.iscapture && audioDevicesChanged_) audioDevicesChanged_();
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
// Scaled blits between 32-bit surfaces are nearest neighbour: at a whole factor every frame
// pixel becomes a clean square of window pixels.
void SdlBackend::Present(const Canvas& frame, const Rect& changed) {
    if (!window_) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    Rect part = changed;
    const bool newSurface = screen != surface_ || screen->w != surfaceWidth_ || screen->h != surfaceHeight_;
    if (newSurface) {
        // The first surface, or one of another size (full screen has taken effect):
        // the frame goes anew onto the window colour, all of it.
        surface_ = screen;
        surfaceWidth_ = screen->w;
        surfaceHeight_ = screen->h;
        view_ = Fit(frame.Width(), frame.Height(), screen->w, screen->h);
        SDL_FillRect(screen, nullptr,
                     SDL_MapRGB(screen->format, static_cast<Uint8>(PixelR(surround_)),
                                static_cast<Uint8>(PixelG(surround_)), static_cast<Uint8>(PixelB(surround_))));
        part = {0, 0, frame.Width(), frame.Height()};
    }
    SDL_Rect from, to;
    SDL_Surface* source;
    if (view_.Crisp()) {
        const Rect target = view_.ToWindow(part);
        from = {part.x, part.y, part.w, part.h};
        to = {target.x, target.y, target.w, target.h};
        source = Wrap(frame.Pixels(), frame.Width(), frame.Height());
    } else {
        // Each window pixel mixes the frame pixels around it, so the pixels next to a
        // change change too; they are worked out here and copied at their own size.
        const Rect grown{part.x - 1, part.y - 1, part.w + 2, part.h + 2};
        const Rect target = view_.ToWindow(grown.Intersect({0, 0, frame.Width(), frame.Height()}))
                                .Intersect({0, 0, screen->w, screen->h});
        if (target.Empty()) return;
        DrawSmooth(frame, view_, target, smooth_);
        from = {0, 0, target.w, target.h};
        to = {target.x, target.y, target.w, target.h};
        source = Wrap(smooth_.pixels.data(), smooth_.width, smooth_.height);
    }
    if (!source) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(source, &from, screen, &to);
    SDL_FreeSurface(source);
    SDL_Rect shown = newSurface ? SDL_Rect{0, 0, screen->w, screen->h} : to;
    SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
}

void SdlBackend::SetTextInput(bool on) {
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlBackend::SetCursor(Cursor cursor) {
    SDL_Cursor*& c = cursor == Cursor::HandPoint ? hand_ : arrow_;
    if (!c) c = SDL_CreateSystemCursor(cursor == Cursor::HandPoint ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (c) SDL_SetCursor(c);
}

}  // namespace kw
