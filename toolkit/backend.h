#pragma once
// What the toolkit needs from a platform: one window, its input, presenting frames,
// the pointer shape and the icon.
#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/clock.h"
#include "toolkit/geometry.h"

namespace kw {

enum class Cursor { Arrow, HandPoint };

// The keys the game listens to; a switch interface sends Space or Enter.
enum class Key { Other, Left, Right, Up, Down, Enter, Space, Tab, BackTab };

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, Close, Expose };
    Kind kind = Kind::MouseMove;
    Point at;               // client pixels of the window, 96 dpi
    Key key = Key::Other;   // KeyDown: which key (Tab with Shift is BackTab)
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual void OpenWindow(const std::string& caption, int width, int height,
                            const Bitmap* icon) = 0;
    virtual void CloseWindow() = 0;
    // Input that has arrived by now, oldest first.
    virtual std::vector<InputEvent> TakeInput() = 0;
    // Blocks until input arrives or `deadline` (clock time; none: no limit) passes.
    // False when nothing can ever arrive (a finished script, no deadline).
    virtual bool WaitInput(std::optional<Micros> deadline) = 0;
    virtual void Present(const Canvas& frame, const Rect& changed) = 0;
    virtual void SetCursor(Cursor cursor) = 0;
};

}  // namespace kw
