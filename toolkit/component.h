#pragma once
// Components with an owner list, and the controls of the window: windowed controls
// (panels, bars, the form) hold children; graphic controls are drawn on their parent.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/breath.h"
#include "toolkit/canvas.h"
#include "toolkit/geometry.h"

namespace kw {

class Component;
class Form;
class WinControl;

using NotifyEvent = std::function<void(Component* sender)>;
using MouseMoveEvent = std::function<void(Component* sender, int x, int y)>;

class Component {
public:
    // The owner holds the component in its list (Create); the component needs no way back.
    Component(Component* owner, std::string name);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const { return name_; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The components this one owns, in creation order.
    int ComponentCount() const { return static_cast<int>(owned_.size()); }
    Component* Components(int index) const { return owned_[static_cast<std::size_t>(index)].get(); }

    // Creates a component owned by this one, at the end of its list. A window of many parts is
    // built with a breath between them.
    template <class T, class... Args>
    T* Create(std::string name, Args&&... args) {
        Breathe();
        auto made = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
        T* raw = made.get();
        owned_.push_back(std::move(made));
        return raw;
    }

private:
    std::string name_;
    int tag_ = 0;
    std::vector<std::unique_ptr<Component>> owned_;
};

class Control : public Component {
public:
    using Component::Component;

    WinControl* Parent() const { return parent_; }
    void SetParent(WinControl* parent);
    virtual bool Windowed() const = 0;

    int Left() const { return bounds_.x; }
    int Top() const { return bounds_.y; }
    int Width() const { return bounds_.w; }
    int Height() const { return bounds_.h; }
    void SetLeft(int v) { SetBounds({v, bounds_.y, bounds_.w, bounds_.h}); }
    void SetTop(int v) { SetBounds({bounds_.x, v, bounds_.w, bounds_.h}); }
    void SetWidth(int v) { SetBounds({bounds_.x, bounds_.y, v, bounds_.h}); }
    void SetHeight(int v) { SetBounds({bounds_.x, bounds_.y, bounds_.w, v}); }
    void SetBounds(const Rect& r);
    const Rect& Bounds() const { return bounds_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Visible, with every container up to the form visible too.
    bool Showing() const;

    // Moves the control to the top / bottom of its own class among its siblings.
    void BringToFront();
    void SendToBack();

    // Marks the control for repainting at the next paint.
    void Invalidate();
    // Paints what is pending for the control now, and shows it.
    void Update();
    // Repaints the whole control now.
    void Refresh();

    // The control's rectangle in window coordinates, and the part of it that its
    // containers let show.
    Rect WindowRect() const;
    Rect VisibleRect() const;
    Form* OwningForm() const;

    NotifyEvent OnClick;
    MouseMoveEvent OnMouseMove;

    // Pairs two controls that show one thing, one above the other (a tile's two faces,
    // swapped while the button is down): a press on either released over the other is
    // still a click on the one pressed.
    void SetTwin(Control& twin);
    Control* Twin() const { return twin_; }

    // Pointer input routed to this control by the application.
    virtual void MouseDown() {}
    virtual void MouseUp(bool inside);
    virtual void Click();
    // A key press or typed text that the window's look let through, while this control has
    // the focus (Form::ActiveControl); true when the control took it.
    virtual bool KeyPress(const InputEvent&) { return false; }
    // Whether typed text is wanted while this control has the focus.
    virtual bool TakesText() const { return false; }
    // Paints the control into r, its rectangle in window coordinates, under the clip
    // already set on the canvas.
    virtual void Paint(Canvas& canvas, const Rect& r) = 0;
    // Whether its paint covers every pixel of its bounds: what lies under it there is not
    // painted at all (nor its picture decoded).
    virtual bool Opaque() const { return false; }

private:
    WinControl* parent_ = nullptr;
    Control* twin_ = nullptr;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
};

class GraphicControl : public Control {
public:
    using Control::Control;
    bool Windowed() const override { return false; }
};

class WinControl : public Control {
public:
    using Control::Control;
    bool Windowed() const override { return true; }

    // Children in list order (as built, then moved by BringToFront / SendToBack).
    const std::vector<Control*>& Children() const { return children_; }
    // Children from bottom to top: graphic ones first, then windowed ones.
    std::vector<Control*> StackingOrder() const;
    // The topmost visible, enabled control at p (window coordinates) within this one,
    // this one itself when no child takes it; nullptr when p lies outside.
    Control* ControlAt(Point p);
    // Paints this control and its children, clipped to `clip` (window coordinates).
    void PaintTree(Canvas& canvas, const Rect& clip);

private:
    friend class Control;
    void PaintAt(Canvas& canvas, const Rect& clip, const Rect& r);
    // What of `area` (window coordinates) a child shows, not covered by an opaque sibling above
    // it; r is this control's rectangle there.
    std::vector<Rect> ShownOf(const Control* child, const Rect& area, const Rect& r) const;

    std::vector<Control*> children_;
};

}  // namespace kw
