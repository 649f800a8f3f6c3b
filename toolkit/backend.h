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

// The keys the game listens to (a switch interface sends Space or Enter), and those a text
// field edits with.
enum class Key { Other, Left, Right, Up, Down, Enter, Space, Tab, BackTab, Backspace, Delete, Home, End };

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown, TextInput, Close, Expose };
    InputEvent(Kind what = Kind::MouseMove, Point where = {}, Key pressed = Key::Other, std::string typed = {})
        : kind(what), at(where), key(pressed), text(std::move(typed)) {}
    Kind kind;
    Point at;          // client pixels of the window, 96 dpi
    Key key;           // KeyDown: which key (Tab with Shift is BackTab)
    std::string text;  // TextInput: what was typed, UTF-8 (a letter, or a word from an input method)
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
    // Typed text arrives (TextInput) only while a text field has the focus: elsewhere the
    // keys stay keys, and no input method pops up over the game.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace kw
