#pragma once
// The application: one event queue, the pump, timers and the paint of the window.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/clock.h"
#include "toolkit/form.h"
#include "toolkit/timer.h"

namespace kw {

class TApplication {
public:
    // Chooses the platform and the clock; tests call it again for every fresh window.
    void Initialize(Backend& backend, Clock& clock);
    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates the main window into `ref` (set before its OnCreate runs), then OnCreate; `args`
    // go to its constructor.
    template <class F, class... Args>
    void CreateForm(F*& ref, Args&&... args) {
        auto made = std::make_unique<F>(std::forward<Args>(args)...);
        ref = made.get();
        mainForm_ = std::move(made);
        if (mainForm_->OnCreate) mainForm_->OnCreate(mainForm_.get());
    }
    Form* MainForm() const { return mainForm_.get(); }
    // Drops the main window (tests, before building the next one).
    void DestroyMainForm();

    // Opens the main window, reports OnShow and asks for its first paint.
    void ShowMainForm();
    // Shows the main window and handles events until the application is terminated.
    void Run();
    // Handles every event waiting in the queue, then returns. Handlers may pump again.
    void ProcessMessages();
    // Blocks until an event or a timer is due; false when nothing can ever come.
    bool WaitMessage();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }

    Clock& GetClock() const { return *clock_; }
    Backend& GetBackend() const { return *backend_; }

    // A synchronous repaint that painted `pixels` itself, begun at `started`, has just been
    // shown: let the time pass that a display pipeline would take for it, so that step
    // animations keep their pace on every machine.
    void PaceRepaint(long pixels, Micros started);

private:
    friend class Timer;
    friend class TScreen;
    void ShowCursor(Cursor c);
    friend class Form;
    void WantText(bool on);
    struct Message {
        enum class Kind { Input, Tick } kind;
        InputEvent input;
        Timer* timer;
    };

    void AddTimer(Timer* t) { timers_.push_back(t); }
    void RemoveTimer(Timer* t);
    void DropTick(Timer* t);
    void CollectInput();
    void PostDueTicks();
    std::optional<Micros> NextDue() const;
    void Dispatch(const Message& m);
    void RoutePointer(const InputEvent& e);
    void WindowClosed();

    Backend* backend_ = nullptr;
    Clock* clock_ = nullptr;
    std::string title_;
    std::unique_ptr<Form> mainForm_;
    std::deque<Message> queue_;
    std::vector<Timer*> timers_;
    Control* pressed_ = nullptr;
    bool terminated_ = false;
    bool shown_ = false;
    Micros lastPaced_ = 0;  // when the display has shown the last paced repaint
};

// Thrown through the handlers when the window is closed by its close button, so that
// the program ends at once wherever it is; Run catches it.
struct WindowClosedByUser {};

class TScreen {
public:
    kw::Cursor Cursor() const { return cursor_; }
    void SetCursor(kw::Cursor c);

private:
    kw::Cursor cursor_ = kw::Cursor::Arrow;
};

extern TApplication Application;
extern TScreen Screen;

}  // namespace kw
