#pragma once
// The microphone on the page: the browser's (getUserMedia), asked for only when a take begins,
// so that the browser asks the adult then and not before; let go when the take ends, so that
// the browser's sign of a listening page goes out.
#include <vector>

#include "media/audio_capture.h"

namespace kw {

class BrowserMicrophone final : public Microphone {
public:
    BrowserMicrophone() = default;
    ~BrowserMicrophone() override;
    BrowserMicrophone(const BrowserMicrophone&) = delete;
    BrowserMicrophone& operator=(const BrowserMicrophone&) = delete;

    bool Start() override;
    int Rate() const override { return rate_; }
    bool TakeHeard(std::vector<float>& into) override;
    void Stop() override;
    // The last Start failed because the adult or the browser did not allow the microphone.
    bool Refused() const override { return refused_; }

private:
    int rate_ = 48000;
    bool refused_ = false;
};

}  // namespace kw
