#pragma once
// A one-line text field: a sunken white box with its text and, while it has the focus, a
// caret. Typed text goes in at the caret; Backspace and Delete take out a letter before or
// after it; Left, Right, Home and End move it. The text is UTF-8 and the caret moves by whole
// letters; a text wider than the box slides so that the caret stays in sight.
#include <cstddef>
#include <string>

#include "toolkit/component.h"
#include "toolkit/font.h"

namespace kw {

class Edit : public WinControl {
public:
    using WinControl::WinControl;

    const std::string& Text() const { return text_; }
    // Replaces the text; the caret goes to its end. OnChange is not told.
    void SetText(std::string text);
    // The caret, as a byte offset into the text: always at the start of a letter.
    std::size_t Caret() const { return caret_; }
    void SetFont(const kw::Font& f);
    // Whether it has the focus of its window.
    bool Focused() const;

    // The text was changed by typing or deleting.
    NotifyEvent OnChange;

    // A press takes the focus.
    void MouseDown() override;
    bool KeyPress(const InputEvent& e) override;
    bool TakesText() const override { return true; }
    void Paint(Canvas& canvas, const Rect& r) override;
    bool Opaque() const override { return true; }

    // The caret's distance from the text's left edge, in pixels, and how far the text has slid
    // to the left to keep the caret in the box.
    int CaretX() const;
    int Slid() const { return slid_; }

private:
    std::size_t LetterBefore(std::size_t at) const;
    std::size_t LetterAfter(std::size_t at) const;
    void Changed();
    void MoveCaret(std::size_t to);
    int Room() const;

    std::string text_;
    std::size_t caret_ = 0;
    int slid_ = 0;
    kw::Font font_;
};

}  // namespace kw
