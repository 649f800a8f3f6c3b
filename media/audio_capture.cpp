#include "media/audio_capture.h"

#include <SDL.h>

#include "toolkit/platform.h"

namespace kw {

namespace {

// About 21 ms a buffer at 48 kHz: the level meter moves smoothly, and the end of speech is
// heard within a few of the recorder's ticks.
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

AudioCapture::~AudioCapture() { Stop(); }

bool AudioCapture::Start() {
    if (device_ != 0) return true;
    // As for the speaker: SDL's audio starts only where the sound server can take it.
    if (!platform::SoundSystemReady() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = nullptr;  // queued: taken on the recorder's thread
    SDL_AudioSpec obtained{};
    // Whatever rate the device has; SDL turns its samples into mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = obtained.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool AudioCapture::TakeHeard(std::vector<float>& into) {
    if (device_ == 0) return false;
    const std::size_t frames = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (frames > 0) {
        const std::size_t had = into.size();
        into.resize(had + frames);
        const Uint32 got = SDL_DequeueAudio(device_, into.data() + had, static_cast<Uint32>(frames * sizeof(float)));
        into.resize(had + got / sizeof(float));
    }
    return SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
}

void AudioCapture::Stop() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // As the speaker does: what SDL said of devices while it watched them is stale once it
    // watches them no more (the speaker may still keep it watching).
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    device_ = 0;
}

}  // namespace kw
