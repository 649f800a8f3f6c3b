#pragma once
// A second pair of eyes on the running game: a timer of the test's own looks at the game
// at every platform tick, wherever a handler pumps, and keeps what it saw with the time.
#include <functional>
#include <utility>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/timer.h"

template <class T>
class Watch {
public:
    struct Sight {
        kw::Micros at;
        T what;
    };

    explicit Watch(std::function<T()> look) : look_(std::move(look)) {
        timer_.SetInterval(1);  // every platform tick
        timer_.OnTimer = [this](kw::Component*) { seen_.push_back({kw::Application.GetClock().Now(), look_()}); };
    }

    const std::vector<Sight>& Seen() const { return seen_; }
    // What was seen, each new sight once, in order.
    std::vector<T> Changes() const {
        std::vector<T> changes;
        for (const Sight& s : seen_)
            if (changes.empty() || !(changes.back() == s.what)) changes.push_back(s.what);
        return changes;
    }

private:
    std::function<T()> look_;
    std::vector<Sight> seen_;
    kw::Timer timer_{nullptr, "Watch"};
};
