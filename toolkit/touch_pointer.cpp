#include "toolkit/touch_pointer.h"

#include <algorithm>

namespace kw {

namespace {

int WindowPixel(float at, int size) { return std::clamp(static_cast<int>(at * static_cast<float>(size)), 0, size - 1); }

}  // namespace

void TouchPointer::Translate(const FingerEvent& f, int windowWidth, int windowHeight, const Viewport& view,
                             std::vector<InputEvent>& out) {
    if (f.kind == FingerEvent::Kind::Down && !finger_) finger_ = f.finger;
    if (finger_ != f.finger) return;
    const Point at = view.ToFrame({WindowPixel(f.x, windowWidth), WindowPixel(f.y, windowHeight)});
    switch (f.kind) {
        case FingerEvent::Kind::Down:
            out.push_back({InputEvent::Kind::MouseMove, at});
            out.push_back({InputEvent::Kind::MouseDown, at});
            break;
        case FingerEvent::Kind::Motion:
            out.push_back({InputEvent::Kind::MouseMove, at});
            break;
        case FingerEvent::Kind::Up:
            out.push_back({InputEvent::Kind::MouseUp, at});
            finger_.reset();
            break;
    }
}

}  // namespace kw
