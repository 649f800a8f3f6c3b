#pragma once
// The game's one voice: plays one sound at a time, cutting off whatever plays when a new
// sound starts. The device takes each sound's frames as it needs them (SoundStream).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "media/sound_stream.h"
#include "media/wave.h"
#include "toolkit/clock.h"

namespace kw {

class AudioOutput {
public:
    // Frames per device buffer: about 23 ms at 44100 Hz. A sound still starts without a
    // delay a child could hear, and a busy machine does not starve the device between two
    // buffers (with half of it, a sound server heard the game stutter under load).
    static constexpr int kBufferFrames = 1024;
    static constexpr DeviceFormat kWantedFormat{44100, 2};

    // A missing device is looked for again at the next sound, but no sooner than this.
    static constexpr Micros kRetryPause = 1'000'000;

    // Plays through the SDL audio device, which is opened at the first Play; `clock` times
    // the looks for a missing device.
    AudioOutput();
    explicit AudioOutput(Clock& clock);
    // Plays to no device: frames leave only through Render, at the caller's pace.
    explicit AudioOutput(DeviceFormat format);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether there is a device to play on: a device that has gone away is let go, and a
    // missing one is looked for if the last look is kRetryPause ago.
    bool Open();
    // SDL has reported a sound device added or removed: a lost device is let go, and a
    // missing one is looked for at once.
    void DevicesChanged();
    // The format frames are rendered in, while there is a device.
    std::optional<DeviceFormat> Format() const { return format_; }

    // Stops the playing sound and starts this one from its beginning; returns at once.
    // Without a device, nothing happens: the game goes on in silence.
    void Play(const WaveSound& sound);

    // Stops the playing sound, if any (the recorder, before the microphone opens).
    void Stop();

    // Fills `out` (interleaved samples, whole frames) with what plays next, silence after
    // the end. The device callback runs on this; it neither allocates nor frees.
    void Render(std::span<std::int16_t> out);

    // How many sounds have begun to reach the device: counted when the first frames of a
    // sound are rendered. Safe to read from any thread.
    unsigned SoundsHeard() const { return soundsHeard_.load(std::memory_order_acquire); }

private:
    bool OpenDevice();
    bool StartAudio();
    void StopAudio();
    void Close();
    void Lock();
    void Unlock();

    Clock* clock_ = nullptr;  // none when playing to no device
    Micros nextTry_ = 0;
    std::uint32_t device_ = 0;  // SDL's device id; 0 while there is none
    std::optional<DeviceFormat> format_;
    // Touched by Render under the device lock; Play swaps a new sound in and frees the old
    // one after the lock is released, so the callback never sees a freed sound.
    std::unique_ptr<SoundStream> playing_;
    bool begun_ = false;  // some of the playing sound has been rendered
    std::atomic<unsigned> soundsHeard_{0};
};

}  // namespace kw
