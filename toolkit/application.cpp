#include "toolkit/application.h"

#include <algorithm>
#include <limits>

namespace kw {

TApplication Application;
TScreen Screen;

namespace {

// The one pacing model of every step animation. Painting at idle, in the pump, hands the
// frame to the display and goes on. A synchronous repaint (Update, Refresh) waits until the
// display has shown the window as it now is: a fixed cost per present, whether it painted
// anything itself or only flushes what the pump painted just before, plus a cost per pixel
// it painted itself. The display shows one frame after the other: what the program does
// while it still shows the last paced frame is not waited for again, so a repaint that
// comes within that frame's time is shown one frame after it, and only one that comes
// later is shown a frame after it came. A cell's slide step (moves and pumps, then one
// Update of nothing new) thus takes about 2 ms, and a step of the opening curtains (three
// synchronous repaints, two of them a curtain picture each) about 15 ms, however long the
// machine takes for the pumps' paints in between, so long as they fit in those times; the
// closing curtains, which only pump, keep the pace of their 1 ms waits.
constexpr Micros kPresentCostUs = 2000;
constexpr Micros kPixelCostNs = 100;

}  // namespace

void TApplication::Initialize(Backend& backend, Clock& clock) {
    DestroyMainForm();
    backend_ = &backend;
    clock_ = &clock;
    queue_.clear();
    terminated_ = false;
    shown_ = false;
    lastPaced_ = std::numeric_limits<Micros>::min() / 2;
}

void TApplication::DestroyMainForm() {
    pressed_ = nullptr;
    mainForm_.reset();
    queue_.clear();
}

void TApplication::ShowMainForm() {
    Form* form = mainForm_.get();
    backend_->OpenWindow(form->Caption(), form->Width(), form->Height(), form->Icon());
    shown_ = true;
    if (form->OnShow) form->OnShow(form);
    form->InvalidateRect(form->Bounds());
}

void TApplication::Run() {
    try {
        ShowMainForm();
        while (!terminated_) {
            ProcessMessages();
            if (terminated_ || !WaitMessage()) break;
        }
    } catch (const WindowClosedByUser&) {
    }
}

void TApplication::ProcessMessages() {
    for (;;) {
        CollectInput();
        PostDueTicks();
        if (!queue_.empty()) {
            Message m = queue_.front();
            queue_.pop_front();
            Dispatch(m);
            continue;
        }
        if (shown_ && mainForm_ && mainForm_->PaintPending()) {
            mainForm_->PaintAll();
            continue;
        }
        return;
    }
}

bool TApplication::WaitMessage() {
    CollectInput();
    PostDueTicks();
    if (!queue_.empty() || (shown_ && mainForm_ && mainForm_->PaintPending())) return true;
    return backend_->WaitInput(NextDue());
}

void TApplication::PaceRepaint(long pixels, Micros started) {
    const Micros frame = kPresentCostUs + pixels * kPixelCostNs / 1000;
    lastPaced_ = (started <= lastPaced_ + frame ? lastPaced_ : started) + frame;
    clock_->SleepUntil(lastPaced_);
}

void TApplication::ShowCursor(Cursor c) {
    if (backend_) backend_->SetCursor(c);
}

void TApplication::WantText(bool on) {
    if (backend_) backend_->SetTextInput(on);
}

void TApplication::RemoveTimer(Timer* t) {
    DropTick(t);
    std::erase(timers_, t);
}

void TApplication::DropTick(Timer* t) {
    t->tickPending_ = false;
    std::erase_if(queue_, [t](const Message& m) { return m.kind == Message::Kind::Tick && m.timer == t; });
}

void TApplication::CollectInput() {
    if (!backend_) return;
    for (const InputEvent& e : backend_->TakeInput()) queue_.push_back({Message::Kind::Input, e, nullptr});
}

void TApplication::PostDueTicks() {
    if (!clock_) return;
    Micros now = clock_->Now();
    for (Timer* t : timers_) {
        if (!t->Running() || t->tickPending_ || now < t->due_) continue;
        t->tickPending_ = true;
        t->due_ = now + t->Period();
        queue_.push_back({Message::Kind::Tick, {}, t});
    }
}

std::optional<Micros> TApplication::NextDue() const {
    std::optional<Micros> next;
    for (const Timer* t : timers_)
        if (t->Running() && !t->tickPending_ && (!next || t->due_ < *next)) next = t->due_;
    return next;
}

void TApplication::Dispatch(const Message& m) {
    if (m.kind == Message::Kind::Tick) {
        Timer* t = m.timer;
        t->tickPending_ = false;
        if (t->Running() && t->OnTimer) t->OnTimer(t);
        return;
    }
    switch (m.input.kind) {
        case InputEvent::Kind::Close:
            WindowClosed();
            return;
        case InputEvent::Kind::Expose:
            if (mainForm_) mainForm_->InvalidateRect(mainForm_->Bounds());
            return;
        default:
            if (!mainForm_ || (mainForm_->OnInput && mainForm_->OnInput(m.input))) return;
            if (m.input.kind == InputEvent::Kind::KeyDown || m.input.kind == InputEvent::Kind::TextInput) {
                if (Control* active = mainForm_->ActiveControl(); active && active->Showing() && active->Enabled())
                    active->KeyPress(m.input);
                return;
            }
            RoutePointer(m.input);
    }
}

void TApplication::RoutePointer(const InputEvent& e) {
    if (!mainForm_) return;
    Control* target = mainForm_->ControlAt(e.at);
    if (e.kind == InputEvent::Kind::MouseUp) {
        Control* pressed = pressed_;
        pressed_ = nullptr;
        if (pressed) pressed->MouseUp(target && (target == pressed || target == pressed->Twin()));
        return;
    }
    if (!target) return;
    if (e.kind == InputEvent::Kind::MouseDown) {
        pressed_ = target;
        target->MouseDown();
        return;
    }
    if (target->OnMouseMove) {
        Rect r = target->WindowRect();
        target->OnMouseMove(target, e.at.x - r.x, e.at.y - r.y);
    }
}

void TApplication::WindowClosed() {
    backend_->CloseWindow();
    terminated_ = true;
    throw WindowClosedByUser{};
}

void TScreen::SetCursor(kw::Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    Application.ShowCursor(c);
}

}  // namespace kw
