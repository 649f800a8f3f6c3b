#pragma once
// A microphone for tests: from each Start it plays out what the adult is to say, sample by
// sample as the manual clock passes, then the quiet of a still room.
#include <vector>

#include "media/audio_capture.h"
#include "toolkit/clock.h"

class ScriptedMicrophone final : public kw::Microphone {
public:
    explicit ScriptedMicrophone(const kw::Clock& clock) : clock_(clock) {}

    // What is said into it from the next Start on, at `rate` frames a second.
    void WillHear(std::vector<float> said, int rate) {
        said_ = std::move(said);
        rate_ = rate;
    }
    // There is none (Start fails), it is not allowed (Start fails, refused), or it goes away as
    // it is next asked what it heard.
    bool present = true;
    bool refused = false;
    bool goesAway = false;

    int Starts() const { return starts_; }
    bool Listening() const { return listening_; }

    bool Start() override {
        if (!present || refused) return false;
        ++starts_;
        listening_ = true;
        startedAt_ = clock_.Now();
        handed_ = 0;
        return true;
    }
    int Rate() const override { return rate_; }
    bool TakeHeard(std::vector<float>& into) override {
        if (!listening_ || goesAway) return false;
        const auto due = static_cast<std::size_t>((clock_.Now() - startedAt_) * rate_ / 1'000'000);
        for (; handed_ < due; ++handed_) into.push_back(handed_ < said_.size() ? said_[handed_] : 0.0f);
        return true;
    }
    void Stop() override { listening_ = false; }
    bool Refused() const override { return refused; }

private:
    const kw::Clock& clock_;
    std::vector<float> said_;
    int rate_ = 48000;
    int starts_ = 0;
    bool listening_ = false;
    kw::Micros startedAt_ = 0;
    std::size_t handed_ = 0;
};
