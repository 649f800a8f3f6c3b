#include "toolkit/component.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace kw {

Component::Component(Component* owner, std::string name) : owner_(owner), name_(std::move(name)) {}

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

// r is this control's rectangle in window coordinates; children are placed from it.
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
            if (windowed) {
                static_cast<WinControl*>(c)->PaintAt(canvas, inside, cr);
                continue;
            }
            Rect cclip = inside.Intersect(cr);
            if (cclip.Empty() || HiddenUnderGraphicAbove(c, cclip.Offset(-r.x, -r.y))) continue;
            canvas.SetClip(cclip);
            c->Paint(canvas, cr);
        }
    }
}

// `area`, in this control's coordinates, lies wholly under one opaque graphic child above `c`.
bool WinControl::HiddenUnderGraphicAbove(const Control* c, const Rect& area) const {
    for (auto above = std::find(children_.begin(), children_.end(), c) + 1; above != children_.end(); ++above) {
        const Control* a = *above;
        if (a->Windowed() || !a->Visible() || a->Bounds().Intersect(area) != area) continue;
        if (a->Opaque()) return true;
    }
    return false;
}

}  // namespace kw
