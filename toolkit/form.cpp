#include "toolkit/form.h"

#include "toolkit/application.h"

namespace kw {

namespace {

// The parts of d that lie outside r.
void Subtract(const Rect& d, const Rect& r, std::vector<Rect>& out) {
    Rect cut = d.Intersect(r);
    if (cut.Empty()) {
        out.push_back(d);
        return;
    }
    if (cut.y > d.y) out.push_back({d.x, d.y, d.w, cut.y - d.y});
    if (cut.Bottom() < d.Bottom()) out.push_back({d.x, cut.Bottom(), d.w, d.Bottom() - cut.Bottom()});
    if (cut.x > d.x) out.push_back({d.x, cut.y, cut.x - d.x, cut.h});
    if (cut.Right() < d.Right()) out.push_back({cut.Right(), cut.y, d.Right() - cut.Right(), cut.h});
}

constexpr std::size_t kMaxDirtyRects = 32;

}  // namespace

Form::Form(Component* owner, std::string name, int clientWidth, int clientHeight)
    : WinControl(owner, std::move(name)), canvas_(clientWidth, clientHeight) {
    SetBounds({0, 0, clientWidth, clientHeight});
}

void Form::SetColor(TColor c) {
    color_ = c;
    Invalidate();
}

void Form::SetFocusFrame(std::optional<Rect> around) {
    std::vector<Rect> changed;
    marks_.SetFocusFrame(around, changed);
    for (const Rect& r : changed) InvalidateRect(r);
}

void Form::SetDwellRing(std::optional<DwellRing> ring) {
    std::vector<Rect> changed;
    marks_.SetDwellRing(ring, changed);
    for (const Rect& r : changed) InvalidateRect(r);
}

void Form::SetActiveControl(Control* control) {
    if (control == active_) return;
    if (active_) active_->Invalidate();
    active_ = control;
    if (active_) active_->Invalidate();
    Application.WantText(active_ && active_->TakesText());
}

void Form::Close() {
    Application.GetBackend().CloseWindow();
    Application.Terminate();
}

void Form::InvalidateRect(const Rect& r) {
    Rect in = r.Intersect({0, 0, canvas_.Width(), canvas_.Height()});
    if (in.Empty()) return;
    for (const Rect& d : dirty_)
        if (d.Intersect(in) == in) return;
    dirty_.push_back(in);
    if (dirty_.size() > kMaxDirtyRects) {
        Rect all;
        for (const Rect& d : dirty_) all = all.Union(d);
        dirty_.assign(1, all);
    }
}

long Form::PaintPendingWithin(const Rect& r) {
    std::vector<Rect> rest;
    Rect shown;
    long pixels = 0;
    for (const Rect& d : dirty_) {
        Rect piece = d.Intersect(r);
        if (piece.Empty()) {
            rest.push_back(d);
            continue;
        }
        PaintTree(canvas_, piece);
        canvas_.SetClip(piece);
        marks_.Paint(canvas_);
        pixels += static_cast<long>(piece.w) * piece.h;
        shown = shown.Union(piece);
        Subtract(d, r, rest);
    }
    dirty_ = std::move(rest);
    if (!shown.Empty()) Application.GetBackend().Present(canvas_, shown);
    return pixels;
}

void Form::PaintAll() {
    PaintPendingWithin(Bounds());
    if (OnPaint) OnPaint(this);
}

void Form::Paint(Canvas& canvas, const Rect& r) { canvas.FillRect(r, ToPixel(color_)); }

}  // namespace kw
