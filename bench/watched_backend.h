#pragma once
// The real window for the benchmarks that time what it shows: everything goes to the
// platform's backend, and afterPresent hears of every frame once it is on the screen.
#include <functional>

#include "toolkit/backend.h"

class WatchedBackend final : public kw::Backend {
public:
    explicit WatchedBackend(kw::Backend& inner) : inner_(inner) {}
    std::function<void()> afterPresent;

    void OpenWindow(const std::string& c, int w, int h, const kw::Bitmap* icon) override { inner_.OpenWindow(c, w, h, icon); }
    void CloseWindow() override { inner_.CloseWindow(); }
    std::vector<kw::InputEvent> TakeInput() override { return inner_.TakeInput(); }
    bool WaitInput(std::optional<kw::Micros> deadline) override { return inner_.WaitInput(deadline); }
    void Present(const kw::Canvas& frame, const kw::Rect& changed) override {
        inner_.Present(frame, changed);
        if (afterPresent) afterPresent();
    }
    void SetCursor(kw::Cursor c) override { inner_.SetCursor(c); }
    void SetTextInput(bool on) override { inner_.SetTextInput(on); }

private:
    kw::Backend& inner_;
};
