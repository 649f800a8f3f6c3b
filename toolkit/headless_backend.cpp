#include "toolkit/headless_backend.h"

#include <algorithm>

namespace kw {

void HeadlessBackend::OpenWindow(const std::string& caption, int width, int height, const Bitmap* icon) {
    open_ = true;
    caption_ = caption;
    width_ = width;
    height_ = height;
    frame_.assign(static_cast<std::size_t>(width) * height, 0);
    if (icon) icon_ = *icon;
}

std::vector<InputEvent> HeadlessBackend::TakeInput() {
    std::vector<InputEvent> due;
    auto end = script_.upper_bound(clock_.Now());
    for (auto it = script_.begin(); it != end; ++it)
        if (it->second.kind != InputEvent::Kind::TextInput || textInput_) due.push_back(it->second);
    script_.erase(script_.begin(), end);
    return due;
}

bool HeadlessBackend::WaitInput(std::optional<Micros> deadline) {
    std::optional<Micros> next = deadline;
    if (!script_.empty()) next = next ? std::min(*next, script_.begin()->first) : script_.begin()->first;
    if (!next) return false;
    clock_.AdvanceTo(*next);
    return true;
}

void HeadlessBackend::Present(const Canvas& frame, const Rect& changed) {
    ++presents_;
    Rect r = changed.Intersect({0, 0, std::min(width_, frame.Width()), std::min(height_, frame.Height())});
    for (int y = r.y; y < r.Bottom(); ++y)
        std::copy_n(frame.Pixels() + static_cast<std::size_t>(y) * frame.Width() + r.x, r.w,
                    frame_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width_ + r.x));
}

}  // namespace kw
