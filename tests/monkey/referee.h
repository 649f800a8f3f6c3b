#pragma once
// What must hold whatever the hand does. The referee stands in every event handler of the
// window: it counts how deep handlers run inside one another, and checks the game after
// every handler and on every pass of the pump.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

class TForm1;

struct RuleBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Referee {
public:
    // Handlers may run inside one another at most `nestingBound` deep.
    explicit Referee(int nestingBound) : bound_(nestingBound) {}

    // Puts the referee into every handler of the window.
    void Watch(TForm1& form);
    // What holds at every moment, also in the middle of a handler.
    void Check();

    int Deepest() const { return deepest_; }
    long Handled() const { return handled_; }
    int GamesStarted() const { return started_; }
    int GamesFinished() const { return finished_; }
    // The handlers running now, outermost first.
    std::string Running() const;

private:
    template <class Handler>
    Handler Around(Handler inner, const std::string& name);
    int Depth() const { return static_cast<int>(running_.size()); }
    void Enter(const std::string& name);
    void Leave();
    // What holds whenever no handler is running.
    void CheckAtRest();
    [[noreturn]] void Broken(const std::string& rule) const;

    int bound_;
    std::vector<std::string> running_;  // the handlers running now, outermost first
    int deepest_ = 0;
    long handled_ = 0;
    std::int32_t pointSum_ = 0;
    bool gameRunning_ = false;
    int started_ = 0;
    int finished_ = 0;
};
