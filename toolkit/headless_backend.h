#pragma once
// A backend without a screen, for tests: pointer and key input scripted at virtual times on a
// manual clock, and the last presented frame kept for pixel checks.
#include <map>
#include <string>
#include <vector>

#include "toolkit/backend.h"

namespace kw {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(ManualClock& clock) : clock_(clock) {}

    // Script input: it arrives once the clock has reached `at`.
    void Schedule(Micros at, InputEvent e) { script_.emplace(at, e); }
    void MoveTo(Micros at, Point p) { Schedule(at, {InputEvent::Kind::MouseMove, p}); }
    void ClickAt(Micros at, Point p) {
        MoveTo(at, p);
        Schedule(at, {InputEvent::Kind::MouseDown, p});
        Schedule(at, {InputEvent::Kind::MouseUp, p});
    }

    void PressKey(Micros at, Key key) { Schedule(at, {InputEvent::Kind::KeyDown, {}, key}); }
    // Text typed at `at`: it arrives only if a text field has the focus by then, as a real
    // keyboard's would.
    void TypeText(Micros at, std::string text) {
        Schedule(at, {InputEvent::Kind::TextInput, {}, Key::Other, std::move(text)});
    }

    // Scripted input that has not arrived yet.
    std::size_t Scheduled() const { return script_.size(); }
    bool WindowOpen() const { return open_; }
    const std::string& Caption() const { return caption_; }
    Cursor CurrentCursor() const { return cursor_; }
    bool TextInputOn() const { return textInput_; }
    int Presents() const { return presents_; }
    const Bitmap& IconShown() const { return icon_; }
    Pixel FramePixel(int x, int y) const { return frame_[static_cast<std::size_t>(y) * width_ + x]; }

    void OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) override;
    void CloseWindow() override { open_ = false; }
    std::vector<InputEvent> TakeInput() override;
    bool WaitInput(std::optional<Micros> deadline) override;
    void Present(const Canvas& frame, const Rect& changed) override;
    void SetCursor(Cursor cursor) override { cursor_ = cursor; }
    void SetTextInput(bool on) override { textInput_ = on; }

private:
    ManualClock& clock_;
    std::multimap<Micros, InputEvent> script_;
    bool open_ = false;
    std::string caption_;
    Cursor cursor_ = Cursor::Arrow;
    bool textInput_ = false;
    Bitmap icon_;
    int width_ = 0, height_ = 0, presents_ = 0;
    std::vector<Pixel> frame_;
};

}  // namespace kw
