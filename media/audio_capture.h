#pragma once
// The microphone: what the recorder hears while the adult speaks a line. Opened only when a
// take begins and let go when it ends, so that nothing listens the rest of the time.
#include <cstdint>
#include <vector>

namespace kw {

class Microphone {
public:
    virtual ~Microphone() = default;
    // Begins to listen; false where there is no microphone to listen to.
    virtual bool Start() = 0;
    // Frames a second of what it hears, while it listens.
    virtual int Rate() const = 0;
    // Appends to `into` what it has heard since it last handed anything over: mono, -1 to 1.
    // False once the microphone has gone (unplugged, its server ended).
    virtual bool TakeHeard(std::vector<float>& into) = 0;
    // Stops listening and lets the device go; what was not taken is dropped.
    virtual void Stop() = 0;
    // Whether the last Start failed because the microphone was not allowed (the browser asks
    // the adult first) rather than because there is none.
    virtual bool Refused() const { return false; }
};

// SDL's default capture device (PulseAudio, PipeWire or ALSA; WASAPI on Windows; the
// browser's microphone on the page), in whatever rate it gives, as mono floats. SDL's own
// queue carries the samples from its audio thread to the one that takes them.
class AudioCapture final : public Microphone {
public:
    static constexpr int kWantedRate = 48000;

    AudioCapture() = default;
    ~AudioCapture() override;
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    bool Start() override;
    int Rate() const override { return rate_; }
    bool TakeHeard(std::vector<float>& into) override;
    void Stop() override;

private:
    std::uint32_t device_ = 0;  // SDL's device id; 0 while it does not listen
    int rate_ = kWantedRate;
};

}  // namespace kw
