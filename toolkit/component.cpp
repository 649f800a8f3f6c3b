#include "toolkit/component.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/breath.h"
#include "toolkit/form.h"

namespace kw {

Component::Component(Component*, std::string name) : name_(std::move(name)) {}

Component::~Component() = default;

void Control::SetParent(WinControl* parent) {
    if (parent_ == parent) return;
    Invalidate();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Invalidate();
}

void Control::SetBounds(const Rect& r) {
    if (r == bounds_) return;
    Invalidate();
    bounds_ = r;
    Invalidate();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    if (!v) Invalidate();
    visible_ = v;
    if (v) Invalidate();
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Invalidate();
}

bool Control::Showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::BringToFront() {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    list.push_back(this);
    Invalidate();
}

void Control::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    list.insert(list.begin(), this);
    Invalidate();
}

Rect Control::WindowRect() const {
    Rect r = bounds_;
    for (const Control* c = parent_; c; c = c->parent_) r = r.Offset(c->bounds_.x, c->bounds_.y);
    return r;
}

Rect Control::VisibleRect() const {
    Rect r = WindowRect();
    for (const Control* c = parent_; c; c = c->parent_) r = r.Intersect(c->WindowRect());
    return r;
}

Form* Control::OwningForm() const {
    const Control* c = this;
    while (c->parent_) c = c->parent_;
    return dynamic_cast<Form*>(const_cast<Control*>(c));
}

void Control::Invalidate() {
    if (!Showing()) return;
    if (Form* form = OwningForm()) form->InvalidateRect(VisibleRect());
}

void Control::Update() {
    Form* form = OwningForm();
    if (!form || !Showing()) return;
    Micros started = Application.GetClock().Now();
    Application.PaceRepaint(form->PaintPendingWithin(VisibleRect()), started);
}

void Control::Refresh() {
    Invalidate();
    Update();
}

void Control::SetTwin(Control& twin) {
    twin_ = &twin;
    twin.twin_ = this;
}

void Control::MouseUp(bool inside) {
    if (inside) Click();
}

void Control::Click() {
    if (OnClick) OnClick(this);
}

std::vector<Control*> WinControl::StackingOrder() const {
    std::vector<Control*> order;
    order.reserve(children_.size());
    for (Control* c : children_)
        if (!c->Windowed()) order.push_back(c);
    for (Control* c : children_)
        if (c->Windowed()) order.push_back(c);
    return order;
}

Control* WinControl::ControlAt(Point p) {
    if (!Bounds().Contains(p)) return nullptr;
    Point local{p.x - Left(), p.y - Top()};
    std::vector<Control*> order = StackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* c = *it;
        if (!c->Visible() || !c->Enabled() || !c->Bounds().Contains(local)) continue;
        if (auto* w = dynamic_cast<WinControl*>(c)) return w->ControlAt(local);
        return c;
    }
    return this;
}

void WinControl::PaintTree(Canvas& canvas, const Rect& clip) { PaintAt(canvas, clip, WindowRect()); }

// r is this control's rectangle in window coordinates; children are placed from it. A child is
// painted only where no opaque sibling above it covers it, so a picture wholly hidden (the
// cells behind the closed curtains, the hidden pictures under the number board) is not decoded.
void WinControl::PaintAt(Canvas& canvas, const Rect& clip, const Rect& r) {
    Rect inside = clip.Intersect(r);
    if (inside.Empty()) return;
    canvas.SetClip(inside);
    Paint(canvas, r);
    // Bottom to top: the graphic children, then the windowed ones.
    for (bool windowed : {false, true}) {
        for (Control* c : children_) {
            if (c->Windowed() != windowed || !c->Visible()) continue;
            Rect cr = c->Bounds().Offset(r.x, r.y);
            for (const Rect& shown : ShownOf(c, inside.Intersect(cr), r)) {
                Breathe();  // a first frame of many parts paints with pauses between them
                if (windowed) {
                    static_cast<WinControl*>(c)->PaintAt(canvas, shown, cr);
                    continue;
                }
                canvas.SetClip(shown);
                c->Paint(canvas, cr);
            }
        }
    }
}

std::vector<Rect> WinControl::ShownOf(const Control* child, const Rect& area, const Rect& r) const {
    std::vector<Rect> shown;
    if (!area.Empty()) shown.push_back(area);
    auto coverWith = [&](const Control* cover) {
        if (shown.empty() || !cover->Visible()) return;
        const Rect covered = cover->Bounds().Offset(r.x, r.y);
        // Asked only where it would hide something: a picture is decoded to tell.
        if (std::none_of(shown.begin(), shown.end(), [&](const Rect& s) { return !s.Intersect(covered).Empty(); }) ||
            !cover->Opaque())
            return;
        std::vector<Rect> left;
        for (const Rect& s : shown)
            for (const Rect& part : Outside(s, covered)) left.push_back(part);
        shown = std::move(left);
    };
    // Every windowed sibling lies above a graphic child, and those after it above a windowed
    // one; they come first, as a panel covers without a picture decoded to tell.
    const auto above = std::find(children_.begin(), children_.end(), child) + 1;
    for (auto a = child->Windowed() ? above : children_.begin(); a != children_.end(); ++a)
        if ((*a)->Windowed()) coverWith(*a);
    if (!child->Windowed())
        for (auto a = above; a != children_.end(); ++a)
            if (!(*a)->Windowed()) coverWith(*a);
    return shown;
}

}  // namespace kw
