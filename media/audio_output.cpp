#include "media/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "toolkit/platform.h"

namespace kw {

namespace {

Clock& SystemTime() {
    static SystemClock clock;
    return clock;
}

void RenderFrom(void* self, Uint8* stream, int length) {
    const std::span<std::int16_t> out(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
    static_cast<AudioOutput*>(self)->Render(out);
}

// Said once: the game goes on, silently, and looks for a device again now and then.
void TellNoSound() {
    static bool told = false;
    if (told) return;
    told = true;
    std::fputs("kwendo: no sound device; the game plays without sound until one is there.\n", stderr);
}

}  // namespace

AudioOutput::AudioOutput() : AudioOutput(SystemTime()) {}

AudioOutput::AudioOutput(Clock& clock) : clock_(&clock) {}

AudioOutput::AudioOutput(DeviceFormat format) : format_(format) {}

AudioOutput::~AudioOutput() { Close(); }

bool AudioOutput::Open() {
    if (!clock_) return true;
    // SDL stops a device for good when it goes away (unplugged, its server gone).
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) Close();
    if (device_ != 0) return true;
    if (clock_->Now() < nextTry_) return false;
    nextTry_ = clock_->Now() + kRetryPause;
    return OpenDevice();
}

void AudioOutput::DevicesChanged() {
    if (!clock_) return;
    nextTry_ = clock_->Now();
    Open();
}

bool AudioOutput::OpenDevice() {
    if (!StartAudio()) {
        TellNoSound();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedFormat.rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(kWantedFormat.channels);
    wanted.samples = kBufferFrames;
    wanted.callback = RenderFrom;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Any rate will do, our own conversion follows it; samples stay 16-bit stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        StopAudio();
        TellNoSound();
        return false;
    }
    format_ = DeviceFormat{obtained.freq, obtained.channels};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioOutput::StartAudio() {
    // SDL's audio runs only while it has a device for us: its PulseAudio driver, left
    // running on a server that has lost its last sink, ends the program at the server's
    // next word about a sink or source.
    return platform::SoundSystemReady() && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void AudioOutput::StopAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // What SDL said about devices as it looked is stale once it watches them no more;
    // answered, it would set the next look going at once, and so on without end.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
}

void AudioOutput::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    StopAudio();
    device_ = 0;
    format_.reset();
    // What was cut off by the loss stays cut off; the next sound starts afresh.
    playing_.reset();
}

void AudioOutput::Play(const WaveSound& sound) {
    if (!Open()) return;
    auto next = std::make_unique<SoundStream>(sound, *format_);
    Lock();
    playing_.swap(next);
    begun_ = false;
    Unlock();
    // `next` now holds the cut-off sound and is freed here, outside the device's reach.
}

void AudioOutput::Stop() {
    std::unique_ptr<SoundStream> stopped;
    Lock();
    playing_.swap(stopped);
    Unlock();
}

void AudioOutput::Render(std::span<std::int16_t> out) {
    const std::size_t frames = playing_ ? playing_->Next(out) : 0;
    if (frames > 0 && !begun_) {
        begun_ = true;
        soundsHeard_.fetch_add(1, std::memory_order_release);
    }
    const std::size_t filled = frames * static_cast<std::size_t>(format_->channels);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(filled), out.end(), std::int16_t{0});
}

void AudioOutput::Lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void AudioOutput::Unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

}  // namespace kw
