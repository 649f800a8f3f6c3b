#pragma once
// The window: its client area, the framebuffer it paints into, and what is pending.
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/component.h"
#include "toolkit/font.h"
#include "toolkit/marks.h"

namespace kw {

class Form : public WinControl {
public:
    Form(Component* owner, std::string name, int clientWidth, int clientHeight);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    const kw::Font& Font() const { return font_; }
    void SetFont(const kw::Font& f) { font_ = f; }
    const Bitmap* Icon() const { return icon_.Empty() ? nullptr : &icon_; }
    void SetIcon(Bitmap icon) { icon_ = std::move(icon); }

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnPaint;
    // Sees every key press, typed text and pointer event before the controls do; true keeps
    // the event from them. Keys and text it lets through go to the active control alone.
    std::function<bool(const InputEvent&)> OnInput;

    // The control that has the focus: it takes the keys (a text field); none by default.
    Control* ActiveControl() const { return active_; }
    void SetActiveControl(Control* control);

    // The frame around what the keyboard or a switch has lit (none: no frame), and the ring
    // that fills while the pointer rests; both drawn over every control, taking no input.
    void SetFocusFrame(std::optional<Rect> around);
    void SetDwellRing(std::optional<DwellRing> ring);
    const Marks& ShownMarks() const { return marks_; }

    // Closes the window, which ends the application.
    void Close();

    const Canvas& Frame() const { return canvas_; }
    void InvalidateRect(const Rect& r);
    bool PaintPending() const { return !dirty_.empty(); }
    // Paints the pending parts that lie within r and shows them (a synchronous repaint).
    // Returns the number of pixels painted.
    long PaintPendingWithin(const Rect& r);
    // Paints everything pending, shows it, then reports OnPaint (the idle paint).
    void PaintAll();

    void Paint(Canvas& canvas, const Rect& r) override;

private:
    std::string caption_;
    TColor color_ = clBtnFace;
    kw::Font font_;
    Bitmap icon_;
    Canvas canvas_;
    Marks marks_;
    Control* active_ = nullptr;
    std::vector<Rect> dirty_;  // disjoint rectangles waiting to be painted
};

}  // namespace kw
