#pragma once
// A finger on a touch screen plays the mouse: where the first finger touches, the pointer
// goes and presses; as it slides, the pointer follows; where it lifts, the press ends.
// Other fingers meanwhile do nothing, so a second hand on the screen cannot click twice.
#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/viewport.h"

namespace kw {

struct FingerEvent {
    enum class Kind { Down, Motion, Up };
    Kind kind = Kind::Down;
    std::int64_t finger = 0;  // the platform's number for this finger
    float x = 0, y = 0;       // where it touches: 0 to 1 across the window's width and height
};

class TouchPointer {
public:
    // Appends the pointer events that `f` stands for. The window is `windowWidth` ×
    // `windowHeight` pixels, and `view` tells where the frame lies among them.
    void Translate(const FingerEvent& f, int windowWidth, int windowHeight, const Viewport& view,
                   std::vector<InputEvent>& out);

private:
    std::optional<std::int64_t> finger_;  // the finger that plays the mouse
};

}  // namespace kw
