#include "toolkit/edit.h"

#include <algorithm>

#include "toolkit/color.h"
#include "toolkit/form.h"
#include "toolkit/text.h"

namespace kw {

namespace {

// The sunken edge, two pixels deep, then a little air before the first letter.
constexpr int kEdge = 2;
constexpr int kPadding = 2;

}  // namespace

void Edit::SetText(std::string text) {
    text_ = std::move(text);
    slid_ = 0;
    MoveCaret(text_.size());
    Invalidate();
}

void Edit::SetFont(const kw::Font& f) {
    font_ = f;
    MoveCaret(caret_);
    Invalidate();
}

bool Edit::Focused() const {
    const Form* form = OwningForm();
    return form && form->ActiveControl() == this;
}

void Edit::MouseDown() {
    if (Form* form = OwningForm()) form->SetActiveControl(this);
}

// The letter that ends at `at` begins where reading one letter forward lands on `at`, the
// longest such letter first: a byte that begins no well-formed letter is a letter of its own,
// as the text draws it.
std::size_t Edit::LetterBefore(std::size_t at) const {
    for (std::size_t back = std::min<std::size_t>(4, at); back >= 1; --back) {
        std::size_t pos = at - back;
        text::NextCodePoint(text_, pos);
        if (pos == at) return at - back;
    }
    return at == 0 ? 0 : at - 1;
}

std::size_t Edit::LetterAfter(std::size_t at) const {
    if (at >= text_.size()) return text_.size();
    text::NextCodePoint(text_, at);
    return at;
}

bool Edit::KeyPress(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::TextInput) {
        if (e.text.empty()) return false;
        text_.insert(caret_, e.text);
        MoveCaret(caret_ + e.text.size());
        Changed();
        return true;
    }
    if (e.kind != InputEvent::Kind::KeyDown) return false;
    switch (e.key) {
        case Key::Backspace: {
            if (caret_ == 0) return true;
            const std::size_t from = LetterBefore(caret_);
            text_.erase(from, caret_ - from);
            MoveCaret(from);
            Changed();
            return true;
        }
        case Key::Delete: {
            if (caret_ == text_.size()) return true;
            text_.erase(caret_, LetterAfter(caret_) - caret_);
            MoveCaret(caret_);
            Changed();
            return true;
        }
        case Key::Left:
            MoveCaret(LetterBefore(caret_));
            return true;
        case Key::Right:
            MoveCaret(LetterAfter(caret_));
            return true;
        case Key::Home:
            MoveCaret(0);
            return true;
        case Key::End:
            MoveCaret(text_.size());
            return true;
        default:
            // Space comes as typed text too; the other keys are not the field's.
            return false;
    }
}

void Edit::Changed() {
    Invalidate();
    if (OnChange) OnChange(this);
}

int Edit::CaretX() const { return MeasureText(std::string_view(text_).substr(0, caret_), font_).width; }

int Edit::Room() const { return std::max(1, Width() - 2 * (kEdge + kPadding)); }

// The caret stays in the box: the text slides left as the caret passes its right edge, and
// back as it passes the left one; it never slides further than its end needs.
void Edit::MoveCaret(std::size_t to) {
    caret_ = std::min(to, text_.size());
    const int x = CaretX();
    const int room = Room() - 1;  // the caret's own column
    slid_ = std::clamp(slid_, x - room, x);
    slid_ = std::clamp(slid_, 0, std::max(0, MeasureText(text_, font_).width - room));
    Invalidate();
}

void Edit::Paint(Canvas& canvas, const Rect& r) {
    const bool enabled = Enabled();
    canvas.FillRect(r, ToPixel(enabled ? clWhite : clBtnFace));
    canvas.Frame(r, 1, ToPixel(clBtnShadow), ToPixel(clBtnHighlight));
    canvas.Frame({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, 1, ToPixel(cl3DDkShadow), ToPixel(clBtnFace));
    const Rect inner{r.x + kEdge, r.y + kEdge, r.w - 2 * kEdge, r.h - 2 * kEdge};
    const Rect clip = canvas.Clip();
    canvas.SetClip(clip.Intersect(inner));
    const TextExtent line = MeasureText(text_, font_);
    const int left = inner.x + kPadding - slid_;
    const int top = inner.y + (inner.h - line.height) / 2;
    canvas.DrawText({left, top}, text_, font_, ToPixel(enabled ? clWindowText : clBtnShadow));
    if (enabled && Focused()) canvas.FillRect({left + CaretX(), top, 1, line.height}, ToPixel(clWindowText));
    canvas.SetClip(clip);
}

}  // namespace kw
